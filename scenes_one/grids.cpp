// Grids: a square grid recoloured strip by strip, a grid of coloured square
// outlines and a slanted checker board.
#include "scenes_one/scene_one.h"

namespace talvenik {

// Every pixel of each 30-pixel strip is written again; black ones take the
// strip's colour, which may itself be black. (On the copy of the library
// that pixel_loop keeps, so x, k, j, c and cx stay in registers.)
template <class Pixels>
void SceneOne::recolour_strips(Pixels& px) {
  for (x = 1; x <= 18; x++) {
    c = random(15);
    for (k = 30; k <= 450; k++)
      for (j = 30 * x; j <= 30 * x + 29; j++) {
        cx = px.getpixel(j, k);
        if (cx == 0) cx = c;
        px.putpixel(j, k, cx);
      }
  }
}

void SceneOne::square_pattern() {
  setcolor(0);
  line(30, 441, 580, 441);  // removes the frame's bottom line there
  c = random(14);
  setcolor(c + 1);
  for (k = 0; k <= 8; k++)
    for (j = 0; j <= 6; j++) rectangle(60 * k + 30, 60 * j + 30, 60 * k + 90, 60 * j + 90);
  for (j = 0; j <= 12; j++) {
    cx = random(540);
    cy = random(410);
    setfillstyle(SOLID_FILL, c + 2);
    floodfill(cx + 30, cy + 30, c + 1);
  }
  for (j = 1; j <= 12; j++) {  // pattern 12 is refused: the last fill repeats pattern 11
    cx = random(540);
    cy = random(410);
    setfillstyle(j, j + 1);
    floodfill(cx + 30, cy + 30, c + 1);
  }
  pixel_loop(*this, [](SceneOne& s, auto& px) { s.recolour_strips(px); });
}

void SceneOne::color_boxes() {
  for (k = 30; k <= 390; k += 40)
    for (j = 30; j <= 550; j += 40) {
      c = random(16);  // black included
      setcolor(c);
      moveto(j, k);
      linerel(36, 0);
      linerel(0, 36);
      linerel(-36, 0);
      linerel(0, -36);
    }
}

void SceneOne::checker_board() {
  c = random(15);
  setcolor(WHITE);
  cx = random(200);
  cz = random(3);
  for (j = 0; j <= 5; j++) {
    line(cx + 30 * j + 50, 30 * j + 250, cx + 30 * j + 210, 30 * j + 100);
    line(cx + 30 * j + 50, 250 - 30 * j, cx + 30 * j + 210, 400 - 30 * j);
  }
  // Cell (j, k) gets pattern j + k + cz + 1 (1..11) in colour j + k + cz,
  // so the first cell may be filled black.
  for (k = 0; k <= 4; k++)
    for (j = 0; j <= 4; j++) {
      setfillstyle(j + k + cz + 1, j + k + cz);
      floodfill(cx + 30 * j + 30 * k + 60, 250 + 30 * j - 30 * k, 15);
    }
  setfillstyle(SOLID_FILL, c + 1);  // left for the caller
}

}  // namespace talvenik
