// Circle scenes: rings that slide and sweep, a growing and a shrinking
// circle on a guide line, a grid of circles joined at random and a funnel
// that flashes. A = (x + 30, y + 40) and B = (x2 + 400, y2 + 50) are the
// ends of a routine's guide line.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::one_circle(Int x, Int y, Int x2, Int y2) {
  c1 = random(14);
  setcolor(c1 + 1);
  line(x + 30, y + 40, x2 + 400, y2 + 50);
  c6 = random(50);
  for (k2 = -1; k2 <= 2; k2++) {
    c2 = x + x2 - 100;
    c3 = y + y2;
    for (j2 = 1; j2 <= 29; j2++) {
      circle(c2 / 2 + 200, c3 / 2 + 40, c6 + 50);
      delay(2);
      setcolor(0);
      circle(c2 / 2 + 200, c3 / 2 + 40, c6 + 50);
      c2 += j2;
      c3 += 5 * k2;
      setcolor(c1 + 2);
      circle(c2 / 2 + 200, c3 / 2 + 40, c6 + 50);
    }
  }
}

void SceneTwo::circle_locator() {
  c1 = random(15);  // not drawn with: left for later scenes
  c2 = random(200);
  c3 = random(200) + 50;
  for (k2 = -10; k2 <= 9; k2++) {
    for (j2 = 1; j2 <= 9; j2++) {
      setcolor(j2 + 1);
      circle(c2 + 100 + 2 * j2 * k2, c3 + 20, 250 - 20 * j2);
    }
    delay(1);
    setcolor(0);
    for (j2 = 1; j2 <= 9; j2++) circle(c2 + 100 + 2 * j2 * k2, c3 + 20, 250 - 20 * j2);
  }
  setcolor(GREEN);
  k2 = 10;
  j2 = 9;
  circle(c2 + 280, c3 + 20, 70);
  setfillstyle(INTERLEAVE_FILL, BLUE);
  floodfill(c2 + 280, c3 + 20, 2);
}

void SceneTwo::circle_line(Int x, Int y, Int x2, Int y2) {
  line(x + 30, y + 40, x2 + 400, y2 + 50);
  c1 = random(15);
  const auto sweep_lines = [&] {
    line(x + 30, y + j2 + 73, x2 + 400, y2 + 80 - j2);
    line(x + 20, y + 10 - j2, x2 + 400, y2 + 20 + j2);
  };
  const auto end_circles = [&] {
    circle(x + 30, y + 40, j2 + 30);
    circle(x2 + 400, y2 + 50, 30 - j2);
  };
  for (j2 = 0; j2 <= 29; j2++) {
    setcolor(c1 + 1);
    end_circles();
    sweep_lines();
    delay(12);
    setcolor(0);
    sweep_lines();
    end_circles();
  }
  setcolor(c1 + 1);
  circle(x + 30, y + 40, 60);
  circle(x2 + 400, y2 + 50, 0);
}

void SceneTwo::circle_matrix() {
  c2 = random(7);
  c6 = random(30) + 10;
  for (k2 = 1; k2 <= 6; k2++) {
    setcolor(k2 + c2);
    for (j2 = 1; j2 <= 4; j2++) circle(90 * k2, 90 * j2, c6);
  }
  const auto link = [&] {
    line(90 * c2, 90 * c3, 90 * c4, 90 * c5);
    circle(90 * c2, 90 * c3, c6 + 10);
  };
  for (j2 = 0; j2 <= 49; j2++) {
    setcolor(c1);  // as the last routine of the library left it
    c2 = random(6) + 1;
    c3 = random(4) + 1;
    c4 = random(6) + 1;
    c5 = random(4) + 1;
    link();
    delay(10);
    setcolor(0);
    link();
  }
}

void SceneTwo::black_hole(Int x, Int y) {
  c2 = random(10);
  c1 = random(15);
  for (k2 = 0; k2 <= 7; k2++) {
    for (j2 = 2; j2 <= c2 + 6; j2++) {
      setcolor(c1 + 1);
      circle(x + 10 * j2 + k2 + 100, y - 6 * j2 + 50, 300 / j2);
      delay(10);
    }
    for (j2 = 2; j2 <= c2 + 6; j2++) {
      setcolor(0);
      circle(x + 10 * j2 + k2 + 100, y - 6 * j2 + 50, 300 / j2);
    }
  }
}

}  // namespace talvenik
