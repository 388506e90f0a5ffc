// Guide-line scenes: a line from A = (x + 30, y + 40) to B = (x2 + 400,
// y2 + 50) with dotted drop lines and dotted fans to a moving point, and a
// line whose ends drift apart with dotted lines to the chart's edges.
#include "scenes_two/scene_two.h"

namespace talvenik {

namespace {

// A guide line, its ends and its middle M.
struct Guide {
  int ax, ay, bx, by, mx, my;
  Guide(Int x, Int y, Int x2, Int y2)
      : ax(x + 30), ay(y + 40), bx(x2 + 400), by(y2 + 50), mx((x + x2 + 430) / 2), my((y + y2 + 90) / 2) {}

  // The guide line in the current style, then dotted drops from A, B and M
  // to the base line.
  void draw_with_drops() const {
    line(ax, ay, bx, by);
    setlinestyle(DOTTED_LINE, 1, 1);
    line(ax, ay, ax, 441);
    line(bx, by, bx, 441);
    line(mx, my, mx, 441);
  }

  // Lines from A, B and M to the point (tx, ty).
  void fan_to(int tx, int ty) const {
    line(ax, ay, tx, ty);
    line(bx, by, tx, ty);
    line(mx, my, tx, ty);
  }
};

}  // namespace

void SceneTwo::follow_line(Int x, Int y, Int x2, Int y2) {
  const Guide g(x, y, x2, y2);
  g.draw_with_drops();
  for (j2 = 0; j2 <= 59; j2++) {
    g.fan_to(3 * j2 + 100, y - 100);
    delay(1);
  }
}

void SceneTwo::line_movepoint(Int x, Int y, Int x2, Int y2) {
  const Guide g(x, y, x2, y2);
  c1 = random(15);
  setcolor(c1 + 1);
  g.draw_with_drops();
  for (j2 = 0; j2 <= 89; j2++) {
    setcolor(c1 + 1);
    g.fan_to(3 * j2 + 100, 50);
    setcolor(0);
    delay(10);
    g.fan_to(3 * j2 + 100, 50);
  }
}

void SceneTwo::moving_dotted(Int x, Int y, Int x2, Int y2) {
  c1 = random(15);
  for (j2 = 0; j2 <= 59; j2++) {
    // The ends this step: A' and B'.
    const int ax = x + j2 + 30, ay = y + 40 - j2;
    const int bx = x2 + j2 + 400, by = y2 + j2 + 50;
    const auto dotted_lines = [&] {
      line(ax, ay, 30, ay);
      line(bx, by, 30, by);
      line(bx, by, 30, ay);
      line(bx, by, bx, 440);
      line(ax, ay, ax, 440);
      line(ax, ay, 30, by);
    };
    setlinestyle(SOLID_LINE, 1, 1);
    setcolor(c1 + 1);
    line(ax, ay, bx, by);
    setlinestyle(DOTTED_LINE, 1, 1);
    dotted_lines();
    setlinestyle(SOLID_LINE, 1, 1);
    delay(20);
    setcolor(0);
    line(ax, ay, bx, by);
    setlinestyle(DOTTED_LINE, 1, 1);
    dotted_lines();
  }
}

}  // namespace talvenik
