// Stage A's rays and arcs around a centre near (205, 205): a fan of rays
// to a marker ring, a burst of rays from a jagged ring, five jagged orbits,
// and elliptic arcs. The angle z and its cosine dx and sine fy are the
// frame's floats: every expression is a double one, each value rounded to
// a float where it is stored, and a coordinate truncated.
#include "platform/runtime/classic.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

namespace {

// The point at distance cz from (cx + 205, 205) in the direction dx, fy.
Int ray_x(const FrameState& f) { return to_int(f.cx + 205 + f.cz * f.dx); }
Int ray_y(const FrameState& f) { return to_int(f.cz * f.fy + 205.0); }

}  // namespace

void ray_fan(FrameState& f) {
  f.cx = random(200);
  f.cy = random(130);
  f.cz = f.cy + 50;
  f.cv = random(580) + 30;
  setcolor(15);
  circle(f.cv, 250, 10);
  for (f.z = 360.0; f.z > 3.0; f.z = f.z - 1.0) {
    f.c = random(15);
    setcolor(f.c + 1);
    f.dx = cosl(f.z / 57.0);
    f.fy = sinl(f.z / 57.0);
    line(ray_x(f), ray_y(f), f.cv, 250);
    delay(2);
  }
}

void ray_burst(FrameState& f) {
  f.cx = random(200);
  f.cv = random(580) + 30;  // drawn and left, never used here
  f.c = random(15);
  setcolor(f.c + 1);
  for (f.z = 360.0; f.z > 3.0; f.z = f.z - 1.0) {
    f.cz = random(130) + 100;
    f.dx = cos(f.z / 57.0);
    f.fy = sin(f.z / 57.0);
    line(ray_x(f), ray_y(f), 300, 250);
    delay(2);
  }
}

void jagged_orbits(FrameState& f) {
  f.cx = random(200);
  for (f.j = 0; f.j <= 4; f.j++) {
    f.c = random(15);
    setcolor(f.c + 1);
    f.r = random(100) + 20;
    // Each segment ends where the last one began: the first of all at the
    // point (cw, cv) that an earlier entry or frame left.
    for (f.z = 360.0; f.z > 3.0; f.z = f.z - 2.0) {
      f.cz = random(f.r) + 100;
      f.dx = cos(f.z / 57.0);
      f.fy = sin(f.z / 57.0);
      const Int px = ray_x(f), py = ray_y(f);
      line(px, py, f.cw, f.cv);
      f.cw = px;
      f.cv = py;
    }
  }
}

void ellipse_arcs(FrameState& f) {
  for (int n = 0; n < 30; n++) {
    f.c = random(15);
    setcolor(f.c + 1);
    f.cv = random(10);
    if (f.cv <= 5) setlinestyle(0, 1, 3);
    if (f.cv >= 5) setlinestyle(0, 1, 1);  // 5 sets both, and ends normal
    f.cx = random(240);
    f.cy = random(240);
    f.cz = random(180) + 10;
    f.cw = random(180) + 10;
    ellipse(300, 250, f.cx, f.cx + f.cy, f.cz, f.cw);
    delay(20);
  }
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_a
