// Maps: layered hexagons outlined in a line style and filled with the
// background colour, so later ones cover earlier ones like contour layers,
// and a grid of crossed squares with one triangle of each filled.
#include <algorithm>

#include "scenes_two/scene_two.h"

namespace talvenik {

namespace {

// fillpoly of six corners held as the program's 16-bit ints.
void fill_six(const Int* corners) {
  int points[12];
  std::copy(corners, corners + 12, points);
  fillpoly(6, points);
}

}  // namespace

void SceneTwo::multi_mapping() {
  setlinestyle(1, 1, 1);
  c4 = random(100);
  c5 = random(100);
  c6 = random(50);
  for (k2 = 0; k2 <= 3; k2++) {
    c2 = random(400);
    c3 = random(200);
    c4 = random(100);
    c6 = random(50);
    setcolor(k2 + 3);
    setlinestyle(k2 + 1, 1, 1);  // dotted, centre, dashed, user pattern
    for (j2 = 0; j2 <= 70; j2 += 10) {
      var2[0] = c2 + 50 * k2 - c4 - 2 * j2 + 100;
      var2[1] = c3 + 10 * k2 - c4 - j2 + 50;
      var2[2] = c2 + 60 * k2 - j2 + 70;
      var2[3] = c3 + 10 * k2 - j2 - 30;
      var2[4] = c2 + c6 + j2 + 60 * k2 + 100;
      var2[5] = c3 + 10 * k2 - c6 + 50;
      var2[6] = c2 + c4 + j2 + 60 * k2 + 100;
      var2[7] = c3 + c6 + j2 + 20 * k2 + 50;
      var2[8] = c2 + j2 + 50 * k2 + 105;
      var2[9] = c3 + c4 + 2 * j2 + 30 * k2 + 50;
      var2[10] = c2 + 50 * k2 - j2 + 100;
      var2[11] = c3 + j2 + 40 * k2 + 50;
      setfillstyle(0, 8);  // empty: the background colour
      fill_six(var2);
    }
  }
}

void SceneTwo::triangle_pattern() {
  // Where the fill starts for each c5: the left, top, right or bottom
  // triangle of the crossed square.
  static constexpr int kInside[4][2] = {{5, 15}, {15, 5}, {25, 15}, {15, 25}};
  setcolor(8);
  for (k2 = 0; k2 <= 13; k2++)
    for (j2 = 1; j2 <= 19; j2++) {
      const int x0 = 30 * j2, y0 = 30 * k2 + 20;
      rectangle(x0, y0, x0 + 30, y0 + 30);
      line(x0, y0, x0 + 30, y0 + 30);
      line(x0 + 30, y0, x0, y0 + 30);
      c1 = random(5);
      c5 = random(4);
      setfillstyle(1, c1 + 8);
      floodfill(x0 + kInside[c5][0], y0 + kInside[c5][1], 8);
    }
  moveto(80, 450);
  setcolor(c1 + 1);
  outtext("2D Graphical Trend Analysis");
}

// Its corners are a local array; of the library's scratch it uses k2 as a size.
void SceneTwo::dotted_shape() {
  Int var[12];
  c2 = random(300);
  c3 = random(200);
  c6 = random(5);
  setlinestyle(c6, 1, 1);
  k2 = random(100);
  c6 = random(100);
  c5 = random(50);
  c1 = random(15);
  setcolor(c1 + 1);
  for (j2 = 0; j2 <= 210; j2 += 10) {
    var[0] = c2 - k2 - 2 * j2 + 100;
    var[1] = c3 - k2 - j2 + 50;
    var[2] = c2 - j2 + 70;
    var[3] = c3 - j2 - 30;
    var[4] = c2 + c5 + j2 + 100;
    var[5] = c3 - c5 + 50;
    var[6] = c2 + k2 + j2 + 100;
    var[7] = c3 + c5 + j2 + 50;
    var[8] = c2 + j2 + 105;
    var[9] = c3 + k2 + 2 * j2 + 50;
    var[10] = c2 - j2 + 100;
    var[11] = c3 + j2 + 50;
    setfillstyle(0, 8);
    fill_six(var);
    delay(20);
  }
}

}  // namespace talvenik
