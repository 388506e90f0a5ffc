// Sweeps: spinning rectangles, a wandering focal cross-hair, a growing black
// shape and a radar sweep.
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::spin_rect() {
  c = random(14);
  setcolor(c + 1);
  cx = random(100);
  cy = random(200);
  cw = random(200);
  cz = random(200);
  cv = random(100);
  for (k = 0; k <= 3; k++)
    for (j = 0; j <= 99; j++) {
      setcolor(c + 1);
      rectangle(cx + 100 + j + 100 * k, cy + 100, cx + 200 - j + 100 * k, cy + 200);
      setcolor(c + 2);
      rectangle(cw + 20, cz + 20 + j, cw + cv + 60, cz + cv + 60 - j);
      delay(5);
      setcolor(0);
      // Shares only the left and top edges with the first rectangle (all four
      // when cv is 50): the right and bottom edges stay as traces.
      rectangle(cx + 100 + j + 100 * k, cy + 100, cx + cv + 150 - j + 100 * k, cy + cv + 150);
      rectangle(cw + 20, cz + 20 + j, cw + cv + 60, cz + cv + 60 - j);
    }
}

void SceneOne::focal_disp(Int at_x, Int at_y) {
  // The cross-hair, its circle and the tie to the label, at (at_x, at_y).
  const auto sight = [&] {
    line(at_x - 20, at_y, at_x + 20, at_y);
    line(at_x, at_y - 20, at_x, at_y + 20);
    line(at_x, at_y, x, y);
    circle(at_x, at_y, 30);
  };

  c = random(14);
  setcolor(c + 1);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  setusercharsize(1, 2, 1, 2);
  x = at_x + 50;
  y = at_y - 65;
  moveto(x + 2, y - 10);
  outtext("Focal Point");
  moveto(x + 2, y + 10);
  outtext("of Dispersion");

  // Nothing bounds the walk: the cross-hair may leave the screen.
  for (k = 0; k <= 199; k++) {
    setcolor(c + 1);
    sight();
    delay(10);
    setcolor(0);
    sight();
    cw = random(6);
    cz = random(6);
    at_x += cw - 3;
    at_y += cz - 3;
    for (j = 0; j <= 4; j++) {  // dots scattered around it stay
      cv = random(200);
      y1 = random(200);
      setcolor(c + 2);
      circle(cv + at_x - 100, y1 + at_y - 100, 1);
    }
  }
}

void SceneOne::black_shape() {
  cx = random(300);
  cy = random(200);
  setlinestyle(SOLID_LINE, 1, THICK_WIDTH);  // left thick for the caller to reset
  cv = random(100);
  cw = random(100);  // drawn, never used
  cz = random(50);
  c = random(15);
  for (j = 0; j <= 145; j += 5) {
    setcolor(c + 1);
    const int points[12] = {cx - cv + 100 - 2 * j, cy - cv + 50 - j,
                            cx + 70 - j,           cy - 30 - j,
                            cx + cz + j + 100,     cy - cz + 50,
                            cx + cv + j + 100,     cy + cz + j + 50,
                            cx + j + 105,          cy + cv + 2 * j + 50,
                            cx + 100 - j,          cy + j + 50};
    setfillstyle(EMPTY_FILL, 8);  // fills with the background colour
    fillpoly(6, points);
    delay(20);
    setcolor(0);
    setfillstyle(SOLID_FILL, 0);
    fillpoly(6, points);
  }
}

void SceneOne::radar_sweep() {
  // The angle and its cosine and sine are floats of its own.
  Float angle, dx, fy;
  const auto tip_x = [&](int from) { return to_int((cx + from) + cz * dx); };
  const auto tip_y = [&](double from) { return to_int(cz * fy + from); };
  const auto bearing = [&] {
    dx = cosl(angle / 57.0);
    fy = sinl(angle / 57.0);
  };

  cx = random(200);
  setlinestyle(SOLID_LINE, 1, THICK_WIDTH);  // left thick for the caller to reset
  cy = random(130);
  cz = cy + 50;  // radius 50..179
  c = random(14);
  setcolor(c + 1);
  circle(cx + 205, 205, cz + 3);

  for (angle = 1.0; angle < 360.0; angle += 2.0) {  // 180 steps
    setcolor(c + 1);
    bearing();
    line(cx + 205, 205, tip_x(205), tip_y(205.0));
    delay(3);
    setcolor(0);
    line(cx + 205, 205, tip_x(205), tip_y(205.0));
  }

  setcolor(c + 1);
  angle = random(360);
  bearing();
  line(cx + 205, 205, tip_x(205), tip_y(205.0));
  circle(tip_x(205), tip_y(205.0), 20);
  // The two halves of the disc, on either side of the pointer.
  setfillstyle(SOLID_FILL, c + 2);
  floodfill(tip_x(195), tip_y(195.0), c + 1);
  floodfill(tip_x(215), tip_y(215.0), c + 1);
  moveto(100, 450);
  outtext("Data Directional Indicator");
}

}  // namespace talvenik
