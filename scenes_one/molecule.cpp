// The molecule class and mole_draw: eight balls bouncing in a framed field.
#include "scenes_one/molecule.h"

#include "scenes_one/scene_one.h"

namespace talvenik {

molecule::molecule(int x, int y, int s, hdir h, vdir v, COLORS c)
    : xCo(x), yCo(y), speed(s), horz(h), vert(v), color(c) {}

void molecule::erase() {
  const Int RAD = lib_one().RAD;
  setcolor(DARKGRAY);
  circle(oldx, oldy, RAD);
  // The fill stops only at the dark grey ring, so it also blacks out the
  // part of any other ball that lies inside it.
  setfillstyle(SOLID_FILL, BLACK);
  floodfill(oldx, oldy, DARKGRAY);
  setcolor(BLACK);
  circle(oldx, oldy, RAD);
}

void molecule::calculate() {
  const SceneOne& one = lib_one();
  const Int DIST = one.DIST;
  oldx = xCo;
  oldy = yCo;

  if (horz == hRIGHT) xCo += speed;
  else if (horz == hLEFT) xCo -= speed;
  // Tested whatever the direction: a stopped molecule on a margin starts moving.
  if (xCo <= SceneOne::LEFT + DIST) horz = hRIGHT;
  else if (xCo >= SceneOne::RIGHT - DIST) horz = hLEFT;

  if (vert == vDOWN) yCo += speed;
  else if (vert == vUP) yCo -= speed;
  if (yCo <= SceneOne::TOP + DIST) vert = vDOWN;
  else if (yCo >= SceneOne::BOTTOM - DIST) vert = vUP;
}

void molecule::draw() {
  setcolor(color);
  circle(xCo, yCo, lib_one().RAD);
  setfillstyle(SOLID_FILL, color);
  floodfill(xCo, yCo, color);
}

void SceneOne::mole_draw() {
  cx = random(200);
  cy = random(12);
  RAD = cy + 5;  // stays after the scene; DIST keeps its start-up value

  molecule m1(cx + 100, 120, 1, hRIGHT, vUP, BLUE);
  molecule m2(150, 220, 2, hLEFT, vUP, GREEN);
  molecule m3(200, 140, 3, hRIGHT, vDOWN, CYAN);
  molecule m4(250, 240, 3, hLEFT, vDOWN, RED);
  molecule m5(300, 160, 5, hRIGHT, vUP, MAGENTA);
  molecule m6(350 - cx, 260, 4, hLEFT, vUP, LIGHTGREEN);
  molecule m7(150, 350, 8, hLEFT, vSTOP, LIGHTGRAY);
  molecule m8(150, 350 - cx, 4, hSTOP, vUP, BROWN);
  molecule* const all[] = {&m1, &m2, &m3, &m4, &m5, &m6, &m7, &m8};

  c = random(15);
  setcolor(c + 1);
  setlinestyle(SOLID_LINE, 1, THICK_WIDTH);
  rectangle(40, 40, 570, 431);
  setlinestyle(SOLID_LINE, 1, NORM_WIDTH);

  // No pause: the animation runs at the speed of the drawing.
  for (j = 0; j < 200 - 10 * cy; j++) {
    for (molecule* m : all) {
      m->calculate();
      m->erase();
      m->draw();
    }
  }
}

}  // namespace talvenik
