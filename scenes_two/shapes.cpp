// Travelling shapes: a thick outline with random cross links, three circles
// gliding along their own paths to a target, seven drifting circles.
#include <algorithm>
#include <iterator>

#include "scenes_two/scene_two.h"

namespace talvenik {

// Its 23 points (x, y) are a local table.
void SceneTwo::crazy_shape() {
  static constexpr Int kOutline[40] = {250, 100, 240, 105, 243, 110, 203, 115, 201, 145, 198, 245, 298,
                                       255, 345, 301, 420, 325, 467, 345, 472, 300, 501, 290, 505, 53,
                                       520, 175, 499, 105, 475, 175, 400, 53,  325, 37,  264, 153, 250, 100};
  Int outline[46];
  std::copy(std::begin(kOutline), std::end(kOutline), outline);
  outline[40] = random(580);  // points 20 and 21 at random
  outline[41] = random(450);
  outline[42] = random(580);
  outline[43] = random(450);
  outline[44] = 250;
  outline[45] = 100;
  c1 = random(14);
  setcolor(c1 + 1);
  c2 = random(6);
  c3 = random(150);  // the downward shift
  setlinestyle(0, 1, 3);
  const auto link = [&](int a, int b) { line(outline[2 * a], outline[2 * a + 1] + c3, outline[2 * b], outline[2 * b + 1] + c3); };
  for (int i = 0; i <= 21; i++) link(i, i + 1);
  setcolor(c1 + 2);
  for (int i = 0; i <= 7; i++) link(i, i + c2 + 4);
}

namespace {

// three_circles' travellers at step j: the second trades x and y.
void travellers(int x, int y, int x2, int y2, int j) {
  circle(x + 2 * j + 40, y + j + 40, 20);
  circle(y + 2 * j + 40, x + j + 40, 20);
  circle(x2 - 2 * j + 380, y2 + 50 - j, 20);
}

}  // namespace

void SceneTwo::three_circles(Int x, Int y, Int x2, Int y2) {
  line(x + 30, y + 40, x2 + 400, y2 + 50);  // in the caller's colour
  c1 = random(15);
  for (j2 = 0; j2 <= 99; j2++) {
    setcolor(c1 + 1);
    travellers(x, y, x2, y2, j2);
    setcolor(0);
    delay(3);
    travellers(x, y, x2, y2, j2);
  }
  const Int m = Int(y + y2) / 2;  // the classic int sum, wrapped before it halves
  setcolor(c1 + 1);
  circle(300, m, 100);
  setcolor(15);
  circle(300, m, 110);
  line(300, m - 100, 300, m + 100);
  line(200, m, 400, m);
  setcolor(c1 + 1);
}

// Its circles (x, y, colour) are a local table.
void SceneTwo::seven_circles() {
  static constexpr Int kCircles[22] = {300, 250, 3, 300, 150, 4, 300, 350, 5, 220, 200, 6, 220,
                                       300, 7,   380, 200, 8, 380, 300, 9, 0};
  Int circles[22];
  std::copy(std::begin(kCircles), std::end(kCircles), circles);
  for (k2 = 0; k2 <= 99; k2++) {
    for (j2 = 0; j2 <= 18; j2 += 3) {
      setcolor(circles[j2 + 2]);
      circle(circles[j2], circles[j2 + 1], 50);
    }
    setcolor(0);
    delay(5);
    for (j2 = 0; j2 <= 18; j2 += 3) circle(circles[j2], circles[j2 + 1], 50);
    for (j2 = 0; j2 <= 18; j2 += 3) {
      circles[j2] += 10 - j2;
      circles[j2 + 1] += random(10) - 2 - j2 / 2;
    }
  }
}

}  // namespace talvenik
