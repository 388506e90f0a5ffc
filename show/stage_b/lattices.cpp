// Stage B's lattices and polygons: a sliding zigzag, grids of filled
// polygons, grids of scribbles, and a web with sliding rings.
#include <algorithm>

#include "platform/runtime/classic.h"
#include "show/show.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

namespace {

// fillpoly over the first n points of the frame's var.
void fillpoly_var(int n, const Int* var) {
  int points[2 * 20];
  std::copy(var, var + 2 * n, points);
  fillpoly(n, points);
}

// The thirty rings of the array at offset r: drawn in their colours, or
// erased when erase is set.
void ring_array(FrameState& f, bool erase) {
  for (f.k = 1; f.k <= 5; f.k++)
    for (f.j = 1; f.j <= 6; f.j++) {
      if (!erase) setcolor(f.j + f.k + 1);
      circle(75 * f.j + f.r, 75 * f.k + f.r, 10);
    }
}

}  // namespace

// Every eighth step the colour goes up and the thick style with it: solid,
// dotted, centre, dashed, user pattern (word 1); from step 48 the style
// numbers pass 4 and are refused, so the user pattern stays. Steps 1..7
// use the style stage A left. c climbs from 3 to 46.
void zigzag_slide(FrameState& f) {
  f.cz = 0;
  f.cx = random(300);
  f.c = 3;
  f.cy = random(200);
  for (f.j = 1; f.j <= 349; f.j++) {
    f.cz = f.cz + 1;
    if (f.cz % 8 == 0) {
      f.c = f.c + 1;
      setlinestyle(f.c - 4, 1, 3);
    }
    setcolor(f.c);
    line(500 - f.cx - f.j, 50, 500 - f.j, 150);
    line(500 - f.j, 150, 500 - f.cx - f.j, f.cy + 150);
    line(500 - f.cx - f.j, f.cy + 150, 500 - f.j, 400);
  }
  setlinestyle(0, 1, 1);
}

// Nine rows counted by the show's i (left at 10.0; the next frame's dot
// loop sets it to 1.0 first), nine polygons a row, corners within 30 of
// the grid point; they may cross into bow-ties.
void polygon_tile_grid(FrameState& f) {
  using show::i;
  for (i = 1.0; i < 10.0; i = i + 1.0)
    for (f.k = 1; f.k <= 9; f.k++) {
      f.c = random(15);
      setcolor(f.c + 1);
      f.cx = 60 * f.k + 30;
      f.cy = to_int(i * 40.0 + 30.0);
      for (int n = 0; n <= 4; n++) {
        f.var[2 * n] = random(60) + f.cx - 30;
        f.var[2 * n + 1] = random(60) + f.cy - 30;
      }
      setfillstyle(1, f.c + 1);
      fillpoly_var(5, f.var);
    }
}

// Bands 100 wide, 60 apart, so they overlap.
void polygon_colour_bands(FrameState& f) {
  for (f.k = 0; f.k <= 9; f.k++) {
    setcolor(f.k + 1);
    setfillstyle(1, f.k + 1);
    for (int n = 0; n <= 19; n++) {
      f.var[2 * n] = random(100) + 60 * f.k + 10;
      f.var[2 * n + 1] = random(441) + 30;
    }
    fillpoly_var(20, f.var);
  }
}

// A 5 x 4 array of 9 x 9 line grids, then five passes of thick scribbles
// in each. Leaves r = 5.
void grid_block_scribbles(FrameState& f) {
  for (f.k = 1; f.k <= 5; f.k++)
    for (f.j = 0; f.j <= 3; f.j++) {
      setcolor(f.k + f.j);
      for (f.cx = 0; f.cx <= 8; f.cx++) line(100 * f.k, 100 * f.j + 10 * f.cx, 100 * f.k + 80, 100 * f.j + 10 * f.cx);
      for (f.cx = 0; f.cx <= 8; f.cx++) line(100 * f.k + 10 * f.cx, 100 * f.j, 100 * f.k + 10 * f.cx, 100 * f.j + 80);
    }
  setlinestyle(0, 1, 3);
  for (f.r = 0; f.r <= 4; f.r++)
    for (f.k = 1; f.k <= 5; f.k++)
      for (f.j = 0; f.j <= 3; f.j++) {
        setcolor(f.k + f.j + f.r + 1);
        f.cx = random(80);
        f.cy = random(80);
        f.cw = random(80);
        f.cz = random(80);
        line(100 * f.k + f.cx, 100 * f.j + f.cy, 100 * f.k + f.cw, 100 * f.j + f.cz);
      }
  setlinestyle(0, 1, 1);
}

// Ten layers of thirty lines from the 65-pixel lattice, then the ring array
// slides 70 pixels, drawn and erased at every step. Leaves r = 70.
void web_and_sliding_rings(FrameState& f) {
  for (f.r = 0; f.r <= 9; f.r++)
    for (f.k = 1; f.k <= 5; f.k++)
      for (f.j = 1; f.j <= 6; f.j++) {
        f.cx = random(75);
        f.cy = random(75);
        setcolor(f.j + f.k + 1);
        line(65 * f.j, 65 * f.k + f.r, 75 * f.j + f.cx, 75 * f.k + f.cy);
      }
  for (f.r = 0; f.r <= 69; f.r++) {
    ring_array(f, false);
    delay(10);
    setcolor(0);
    ring_array(f, true);
  }
}

}  // namespace talvenik::stage_b
