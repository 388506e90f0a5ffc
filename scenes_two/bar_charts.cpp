// Bar charts: nineteen bars with sloped tops at random heights, each filled
// once drawn, and a rising staircase of trapezoid bars with every second
// one filled. Bar j2 stands from x = 30 j2 to 30 j2 + 30 on the base line.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::up_down() {
  c1 = random(12);
  setcolor(c1 + 1);
  c3 = 150;
  c2 = 150;
  for (j2 = 1; j2 <= 19; j2++) {
    line(30 * j2, c3 + 100, 30 * j2, 441);
    line(30 * j2, 441, 30 * j2 + 30, 441);
    c2 = c3;
    c3 = random(300);
    line(30 * j2 + 30, 441, 30 * j2 + 30, c3 + 100);
    line(30 * j2 + 30, c3 + 100, 30 * j2, c2 + 100);
    delay(5);
    setfillstyle(SOLID_FILL, c1 + 3);
    floodfill(30 * j2 + 1, 440, c1 + 1);  // just inside the bar's left foot
  }
  settextstyle(TRIPLEX_FONT, VERT_DIR, 1);
  moveto(0, 180);
  outtext("Computer Response");
}

void SceneTwo::up_plot() {
  c1 = random(14);
  setcolor(c1 + 1);
  c3 = 30;
  c2 = 150;  // not drawn with
  c6 = 2;
  for (j2 = 1; j2 <= 19; j2++) {
    // The bar's left top meets the last bar's right top; its right side
    // down to the base is the next bar's left side.
    const int left_top = 441 - c3 + c6, right_top = 441 - c3;
    line(30 * j2, left_top, 30 * j2, 441);
    line(30 * j2, 441, 30 * j2 + 30, 441);
    line(30 * j2 + 30, left_top, 30 * j2 + 30, right_top);
    line(30 * j2 + 30, right_top, 30 * j2, left_top);
    delay(10);
    c6 = random(30);
    c3 += c6;
  }
  line(600, 30, 600, 441);
  for (j2 = 2; j2 <= 18; j2 += 2) {
    setfillstyle(LINE_FILL, c1 + 2);
    floodfill(30 * j2 + 20, 438, c1 + 1);
  }
}

}  // namespace talvenik
