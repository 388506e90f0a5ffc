// Chart-like fields: random circles and straight lines flooded with patterns,
// concentration polygons, a bar graph of squares and trend arrows.
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::abs_circles() {
  rectangle(LEFT, TOP, RIGHT, BOTTOM);
  for (j = 1; j <= 59; j++) {
    cx = random(500);
    cy = random(380);
    cw = random(100);
    circle(cx + 50, cy + 50, cw);
  }
  // The fills stop at light grey: the caller draws the frame and circles in colour 7.
  struct Pass { int colour_offset, y_offset; };
  for (const Pass p : {Pass{2, 50}, Pass{3, 100}, Pass{4, 180}}) {
    for (j = 2; j <= 10; j++) {
      cx = random(300);
      cy = random(250);
      setfillstyle(j, j + p.colour_offset);
      floodfill(cx + 100, cy + p.y_offset, 7);
    }
  }
}

void SceneOne::abs_straight() {
  rectangle(30, 30, 580, 441);  // in the caller's colour, light grey
  for (j = 0; j <= 6; j++) {  // left edge to right edge
    cx = random(411);
    cy = random(411);
    line(30, cx + 30, 580, cy + 30);
  }
  for (j = 0; j <= 6; j++) {  // top edge to bottom edge
    cx = random(550);
    cy = random(550);
    line(cx + 30, 30, cy + 30, 441);
  }
  for (j = 0; j <= 2; j++) {  // left edge to top edge
    cx = random(550);
    cy = random(411);
    line(30, cy + 30, cx + 30, 30);
  }
  for (j = 0; j <= 2; j++) {  // right edge to bottom edge
    cx = random(550);
    cy = random(411);
    line(580, cy + 30, cx + 30, 441);
  }
  for (j = 1; j <= 10; j++) {
    cx = random(550);
    cy = random(411);
    c = random(15);
    setfillstyle(j, c + 1);
    floodfill(cx + 30, cy + 30, 7);
  }
}

void SceneOne::high_conc() {
  const auto draw_sizes = [this] {
    cx = random(500);
    cy = random(400);
    cv = random(50);
    cw = random(50);
    cz = random(50);
    c = random(15);
  };

  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  // Outlines in the caller's colour: none is set before the polygons.
  for (j = 0; j <= 9; j++) {
    draw_sizes();
    const int points[10] = {cx - cv + 50, cy - cv + 50, cx + 20,      cy - 30,
                            cx + cz + 80, cy - cz + 50, cx + cv + 60, cy + cz + 50,
                            cx + 85,      cy + cv + 50};
    setfillstyle(SOLID_FILL, c + 1);
    fillpoly(5, points);
  }
  for (j = 0; j <= 9; j++) {
    draw_sizes();
    const int points[10] = {cx - cv + 50, cy - cv + 50, cx + 80,      cy - 50,
                            cx + cz + 50, cy - cz + 40, cx + cv + 50, cy + cz + 50,
                            cx + 55,      cy + cv + 60};
    setfillstyle(j + 2, c + 1);  // patterns 2..11
    fillpoly(5, points);
  }
  setcolor(c + 1);
  moveto(40, 4);
  outtext("Mapping High Concentration Areas");
}

void SceneOne::bar_graph() {
  setcolor(DARKGRAY);
  line(30, 30, 580, 30);
  for (j = 1; j <= 18; j++) {
    c = random(15);
    setcolor(c + 1);
    delay(10);
    cx = random(16);
    for (k = 1; k <= cx - 1; k++) {  // a height of 0 or 1 leaves the column empty
      rectangle(30 * j + 10, 30 * k, 30 * j + 20, 30 * k + 10);
      setfillstyle(SOLID_FILL, c + 2);
      floodfill(30 * j + 15, 30 * k + 5, c + 1);
    }
  }
  setcolor(YELLOW);
  moveto(240, 445);
  outtext("Output Response Vs. Detected Variable");
}

void SceneOne::trend_line() {
  // An arrow's three strokes all start at (cx + 40, cy); the ends are offsets from (cx, cy).
  const auto arrow = [this](int ax, int ay, int bx, int by, int ex, int ey) {
    line(cx + 40, cy, cx + ax, cy + ay);
    line(cx + 40, cy, cx + bx, cy + by);
    line(cx + 40, cy, cx + ex, cy + ey);
  };
  const auto place = [this](int height) {
    c = random(15);
    cx = random(500);
    cy = random(height);
    setcolor(c + 1);
  };

  setlinestyle(SOLID_LINE, 1, THICK_WIDTH);
  for (j = 1; j <= 5; j++) {  // points up
    place(400);
    arrow(40, 40, 30, 10, 50, 10);
  }
  for (j = 1; j <= 2; j++) {  // points right
    place(300);
    arrow(0, 0, 30, -10, 30, 10);
  }
  for (j = 1; j <= 2; j++) {  // points down
    place(300);
    arrow(40, -40, 30, -10, 50, -10);
  }
  for (j = 1; j <= 4; j++) {  // points up and right
    place(300);
    arrow(10, 30, 30, 0, 40, 10);
  }
  setlinestyle(SOLID_LINE, 1, NORM_WIDTH);
  moveto(100, 450);
  outtext("Trend Analysis");  // in the last arrow's colour
}

}  // namespace talvenik
