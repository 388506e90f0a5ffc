// Stage A's grids and boxes: a calibration grid, a hatched data window,
// drifting rectangles, a floor in perspective, cross marks and boxes filled
// with patterns.
#include "platform/runtime/classic.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

namespace {

// Entry 19's pair of rectangles around (cx, cy).
void box_pair(const FrameState& f) {
  rectangle(f.cx + 140, f.cy + 50, f.cx + 200, f.cy + 100);
  rectangle(f.cx + 100, f.cy + 10, f.cx + 240, f.cy + 140);
}

}  // namespace

void calibration_grid(FrameState& f) {
  f.c = random(15);
  setcolor(f.c + 1);
  moveto(55, 15);
  outtext("Calibrating Coordinate System");
  setcolor(8);
  for (f.j = 1; f.j <= 7; f.j++) {
    line(100 * f.j, 50, 100 * f.j, 420);
    line(100, 80 * f.j, 600, 80 * f.j);
  }
  moveto(60, 40);  // the current position stays here for the later stages
  delay(20);
}

void data_window(FrameState& f) {
  f.c = random(15);
  setcolor(f.c + 1);
  f.cy = random(150);
  f.cz = random(100);
  f.cw = random(200);
  rectangle(60, f.cy + 100, 580 - f.cw, f.cy + f.cz + 150);
  setfillstyle(3, 8);  // light slashes, dark grey
  floodfill(62, f.cy + 110, f.c + 1);
  moveto(80, f.cy + f.cz + 125);
  outtext("Eliminating Data Window");
  setfillstyle(1, 8);  // left set: solid dark grey
}

void drifting_boxes(FrameState& f) {
  f.c = random(15);
  setcolor(f.c + 1);
  f.cx = 100;
  f.cy = 200;
  for (f.j = 5; f.j <= 34; f.j++) {
    setcolor(f.c + 1);
    box_pair(f);
    delay(10);
    setcolor(0);
    box_pair(f);
    f.cx = f.x + 3 * f.j;
    f.cy = f.y - 2 * f.j;
  }
  // At rest, at (x + 102, y - 68): a small square inside the inner box,
  // which is filled around it.
  setcolor(f.c + 1);
  rectangle(f.cx + 165, f.cy + 70, f.cx + 175, f.cy + 80);
  rectangle(f.cx + 140, f.cy + 50, f.cx + 200, f.cy + 100);
  setfillstyle(1, f.c + 2);
  floodfill(f.cx + 150, f.cy + 60, f.c + 1);
}

void perspective_grid(FrameState& f) {
  setcolor(8);
  for (f.j = 0; f.j <= 3; f.j++) line(60 * f.j + 50, 30, 60 * f.j + 400, 441);
  for (f.j = 1; f.j <= 5; f.j++) line(50, 60 * f.j + 30, 400 - 50 * f.j, 441);
  for (f.j = 4; f.j <= 8; f.j++) line(60 * f.j + 50, 30, 580, 670 - 70 * f.j);
}

void cross_grid(FrameState& f) {
  setcolor(f.c);  // the colour c holds: the last dot's
  for (f.k = 1; f.k <= 6; f.k++)
    for (f.j = 1; f.j <= 4; f.j++) {
      line(90 * f.k - 10, 90 * f.j, 90 * f.k + 10, 90 * f.j);
      line(90 * f.k, 90 * f.j - 10, 90 * f.k, 90 * f.j + 10);
    }
}

void pattern_boxes(FrameState& f) {
  setcolor(15);
  rectangle(30, 30, 580, 441);
  for (f.j = 2; f.j <= 8; f.j++) {
    f.cx = random(300) + 30;
    f.cy = random(300) + 30;
    f.cv = random(200);
    f.cw = random(200);
    rectangle(f.cx, f.cy, f.cx + f.cv + 2, f.cy + f.cw + 2);
    f.c = random(15);
    setfillstyle(f.j + 1, f.c + 1);  // patterns 3 to 9; the last stays set
    floodfill(f.cx + 1, f.cy + 1, 15);
  }
}

}  // namespace talvenik::stage_a
