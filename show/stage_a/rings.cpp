// Stage A's ring scenes: rings drifting over the polar grid, a diagonal
// band of small rings, a block of rings on a grid, thick rings along a
// cosine, and two columns of 39 rings that race or flash.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

namespace {

// The five drifting rings of entry 0, ring j at (var[j], var[j + 1]) in
// colour j + 1, or all in the current colour (the erase).
void five_rings(FrameState& f, bool own_colours) {
  for (f.j = 0; f.j <= 8; f.j += 2) {
    if (own_colours) setcolor(f.j + 1);
    circle(f.var[f.j], f.var[f.j + 1], 10);
  }
}

// The column of 39 rings of entry 30, row j at 2 var[j] + 50 in colour j
// (rows 0, 16 and 32 black), or all in the current colour (the erase).
void ring_column(FrameState& f, bool own_colours) {
  for (f.j = 0; f.j <= 38; f.j++) {
    if (own_colours) setcolor(f.j);
    circle(2 * f.var[f.j] + 50, 10 * f.j + 40, f.cz + 2);
  }
}

}  // namespace

void drift_rings(FrameState& f) {
  for (f.j = 0; f.j <= 8; f.j += 2) {
    f.var[f.j] = random(200) + 20;
    f.var[f.j + 1] = random(200) + 200;
  }
  for (f.k = 0; f.k <= 149; f.k++) {
    five_rings(f, true);
    delay(30);
    setcolor(0);
    five_rings(f, false);
    for (f.j = 0; f.j <= 8; f.j += 2) {
      f.var[f.j] = f.var[f.j] + f.j;  // the first ring never moves sideways
      if (f.var[f.j] >= 640) f.var[f.j] = f.var[f.j] - 30;
      if (f.k % 5 == 0) f.var[f.j + 1] = f.var[f.j + 1] - 3;
    }
  }
}

void scatter_band(FrameState& f) {
  // In the current colour: the last dot's.
  for (f.j = 20; f.j <= 179; f.j++) {
    f.cx = random(30);
    f.cy = random(30);
    circle(3 * (f.j + f.cx), 2 * (f.j + f.cy), 2);
  }
}

void dot_grid(FrameState& f) {
  f.c = random(15);
  setcolor(f.c + 1);
  f.cx = random(20) + 1;
  f.cy = random(20) + 1;
  for (f.j = 1; f.j <= f.cx - 1; f.j++) {
    if (f.cx <= 3) f.cy = 3;
    for (f.k = 1; f.k <= f.cy - 1; f.k++) circle(20 * f.j + f.x + 150, 20 * f.k + f.y - 125, 2);
  }
}

void cosine_rings(FrameState& f) {
  f.c = random(15);
  axes_in(f.c + 1);
  setlinestyle(0, 1, 3);
  f.cw = random(10);
  for (f.j = 6; f.j <= 58; f.j += 2) {
    const Int Y = to_int(100.0 * cos(60 * f.j) + 200.0);  // the cosine of 60 j radians
    setcolor(f.c + 1);
    circle(10 * f.j, Y, 20);
    if (f.j % (f.cw + 2) == 0) {
      setfillstyle(7, f.c + 2);
      floodfill(10 * f.j, Y, f.c + 1);
    }
    delay(10);
    setcolor(0);
    circle(10 * f.j, Y, 20);  // the hatched fill stays
  }
  setlinestyle(0, 1, 1);
}

void circle_column(FrameState& f) {
  f.cz = random(3);
  f.cw = random(3);
  for (f.j = 0; f.j <= 38; f.j++) f.var[f.j] = random(100);
  for (f.k = 0; f.k <= 39; f.k++) {
    ring_column(f, true);
    setcolor(0);
    ring_column(f, false);
    for (f.j = 0; f.j <= 38; f.j++) f.var[f.j] = f.var[f.j] + f.cw + 2;
  }
}

void flash_row(FrameState& f) {
  for (f.j = 0; f.j <= 38; f.j++) f.var[f.j] = random(400);
  for (f.k = 1; f.k <= 24; f.k++) {
    for (f.j = 0; f.j <= 38; f.j++) {
      f.c = random(15);
      setcolor(f.c + 1);
      circle(13 * f.j + 50, f.var[f.j] + 30, 3);
    }
    setcolor(0);
    for (f.j = 0; f.j <= 38; f.j++) circle(13 * f.j + 50, f.var[f.j] + 30, 3);
  }
}

}  // namespace talvenik::stage_a
