// Stage C's figures over the picture: staircases of nested squares, streaks
// of speckles across every row and column, a fan of growth curves and a
// gauge whose needle spins and rocks.
#include "platform/runtime/classic.h"
#include "show/stage_c/stage_c.h"
#include "show/stage_c/steps.h"

namespace talvenik::stage_c {

namespace {

// The streak colours cycle 1..16; 16 draws black.
void next_streak_colour(FrameState& f) {
  f.c = f.c + 1;
  if (f.c == 17) f.c = 1;
}

// The needle through the gauge's centre at `angle` degrees (radians as
// degrees / 57): drawn in colour c + 1, held 3 ms, erased.
void swing_needle(FrameState& f, double angle) {
  setcolor(f.c + 1);
  f.dx = cos(angle / 57.0);
  f.fy = sin(angle / 57.0);
  const auto needle = [&f] {
    line(to_int((f.cx + 205) - f.cz * f.dx), to_int(205.0 - f.cz * f.fy), to_int((f.cx + 205) + f.cz * f.dx),
         to_int(f.cz * f.fy + 205.0));
  };
  needle();
  delay(3);
  setcolor(0);
  needle();
}

}  // namespace

// Five stairs of nine squares (sides 5 to 45) sharing their top-left corner;
// leaves cw = 5.
void nested_square_stairs(FrameState& f) {
  for (f.cw = 0; f.cw <= 4; f.cw++) {
    f.cx = random(10) + f.cw;
    f.cy = random(5) + 7;
    f.cz = random(20) - 10;
    for (f.k = f.cx; f.k < f.cx + f.cy; f.k += 2)
      for (f.j = 1; f.j <= 9; f.j++) {
        setcolor(f.j + f.k);
        rectangle(30 * f.k, 20 * f.k + 10 * f.cz, 30 * f.k + 5 * f.j, 20 * f.k + 10 * f.cz + 5 * f.j);
      }
  }
}

// Thirty speckles within 50 pixels of a random start on every row of the
// plot area, then on every column.
void colour_streak_bands(FrameState& f) {
  f.c = 0;
  for (f.k = 30; f.k <= 440; f.k++) {
    f.cx = random(450) + 30;
    next_streak_colour(f);
    for (int n = 0; n < 30; n++) {
      f.cy = random(50);
      putpixel(f.cx + f.cy, f.k, f.c);
    }
  }
  for (f.k = 30; f.k <= 579; f.k++) {
    f.cx = random(350) + 30;
    next_streak_colour(f);
    for (int n = 0; n < 30; n++) {
      f.cy = random(50);
      putpixel(f.k, f.cx + f.cy, f.c);
    }
  }
}

// Nine thick curves from the chart origin, bending right the more the
// smaller k; leaves cw and cv (the last segment's start) for the next frame.
void growth_curve_fan(FrameState& f) {
  axes_in(15);
  f.c = random(15);
  setlinestyle(0, 1, 3);
  for (f.k = 1; f.k <= 9; f.k++) {
    setcolor(f.k);
    f.cx = 0;
    f.cy = 0;
    for (f.j = 0; f.j <= 139; f.j++) {
      f.cw = f.cx;
      f.cv = f.cy;
      f.cx = f.cx + f.j / f.k - f.k / 5;
      f.cy = f.cy - 2;
      line(f.cx + 30, 441 - f.j + f.cy, f.cw + 30, 441 - f.j + f.cv);
    }
    delay(50);
  }
  setlinestyle(0, 1, 1);
}

// A brown ring; its needle spins one turn, then rocks 0 -> 45 -> -45 -> 45 ->
// -45 -> 0 degrees, one colour further at every turn (6 to 10).
void gauge_needle_swing(FrameState& f) {
  f.cx = random(200);
  setlinestyle(0, 1, 3);
  f.cy = random(130);
  f.cz = f.cy + 50;
  f.c = 5;
  setcolor(f.c + 1);
  circle(f.cx + 205, 205, f.cz + 3);

  for (f.bx = 0.0; f.bx < 360.0; f.bx = f.bx + 3.0) swing_needle(f, f.bx);

  f.bx = 0.0;
  f.r = 1;
  for (int n = 0; n < 360; n++) {
    if (f.bx >= 45.0) {
      f.r = -1;
      f.c = f.c + 1;
    }
    if (f.bx <= -45.0) {
      f.r = 1;
      f.c = f.c + 1;
    }
    f.bx = f.bx + f.r;
    swing_needle(f, f.bx);
  }
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_c
