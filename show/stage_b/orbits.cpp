// Stage B's scenes about a centre: a dial of sweeping spokes, a drifting
// coil, a spiral of rings and a ring of triangles. Angles are degrees / 57.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

// The hub is (cx + 205, cy + 205) while the tips run about (cx + 205, 205):
// the spokes are equal only when cy = 0. The colour is c + 1 with the c the
// entry finds (the last dot's, or what stage A left); 15 gives 16, black.
void radius_sweep_dial(FrameState& f) {
  f.cx = random(200);
  f.cy = random(130);
  f.cz = f.cy + 50;
  for (f.z = 1.0; f.z < 61.0; f.z = f.z + 1.0) {
    setcolor(Int(f.c + 1));  // the 16-bit sum: c is not assigned here
    f.dx = cos(f.z * 6.0 / 57.0);
    f.fy = sin(f.z * 6.0 / 57.0);
    const Int tx = to_int((f.cx + 205) + f.cz * f.dx);
    const Int ty = to_int(f.cz * f.fy + 205.0);
    line(f.cx + 205, f.cy + 205, tx, ty);
    delay(5);
    circle(tx, ty, 2);
    setcolor(8);
    line(f.cx + 205, f.cy + 205, tx, ty);
  }
}

// One circle a millisecond, its centre drifting up and to the left.
void drifting_coil(FrameState& f) {
  f.cx = random(200);
  f.c = random(14);
  f.cy = random(330);
  f.cz = f.cy + 50;
  setcolor(f.c + 1);
  for (f.z = 1.0; f.z < 3060.0; f.z = f.z + 4.0) {
    f.dx = cos(f.z / 57.0);
    f.fy = sin(f.z / 57.0);
    const double d = (1000.0 - f.z) / 8.0;
    circle(to_int((f.cx + 205) + d + f.cz * f.dx), to_int(f.cz * f.fy + (d + 205.0)), 2);
    delay(1);
  }
}

void spiral_ring_trail(FrameState& f) {
  f.cx = random(200);
  f.c = random(15);
  setcolor(f.c + 1);
  f.cw = random(20) + 5;
  for (f.z = 360.0; f.z > 3.0; f.z = f.z - 1.0) {
    f.dx = cos(f.z / 57.0);
    f.fy = sin(f.z / 57.0);
    circle(to_int((f.cx + 205) + f.z * f.dx), to_int(f.z * f.fy + 205.0), f.cw);
  }
}

void triangle_orbit_ring(FrameState& f) {
  f.cx = random(200);
  f.cz = random(200) + 30;
  f.c = random(15);
  setcolor(f.c + 1);
  for (f.z = 360.0; f.z > 3.0; f.z = f.z - 10.0) {
    f.dx = cos(f.z / 57.0);
    f.fy = sin(f.z / 57.0);
    CALL_ROUTINE(lib_one, draw_triangle, to_int((f.cx + 205) + f.cz * f.dx), to_int(f.cz * f.fy + 205.0));
  }
}

}  // namespace talvenik::stage_b
