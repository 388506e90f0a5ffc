// Stage C's rays and rings: a flash of thick rays that leave stars and
// triangles behind, thirteen rings that pulse or grow, and a cloud of
// twenty-one rings bursting from one point.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "show/stage.h"
#include "show/stage_c/stage_c.h"

namespace talvenik::stage_c {

namespace {

constexpr int kRings = 13;

// Ring n at (var[3n], var[3n + 1]) with radius var[3n + 2], drawn ring by
// ring: x, y and radius from the generator in that order.
void place_rings(FrameState& f) {
  for (int n = 0; n < kRings; n++) {
    f.var[3 * n] = random(450) + 100;
    f.var[3 * n + 1] = random(250) + 100;
    f.var[3 * n + 2] = random(200);
  }
}

// Every ring grows by `step` until its radius reaches 150, then starts at 10.
void grow_rings(FrameState& f, Int step) {
  for (int n = 0; n < kRings; n++) {
    Int& radius = f.var[3 * n + 2];
    if (radius < 150)
      radius = radius + step;
    else
      radius = 10;
  }
}

// Ring n in colour n + 1.
void draw_rings(const FrameState& f) {
  for (int n = 0; n < kRings; n++) {
    setcolor(n + 1);
    circle(f.var[3 * n], f.var[3 * n + 1], f.var[3 * n + 2]);
  }
}

void erase_rings(const FrameState& f) {
  setcolor(0);
  for (int n = 0; n < kRings; n++) circle(f.var[3 * n], f.var[3 * n + 1], f.var[3 * n + 2]);
}

constexpr int kParticles = 21;

// The 21 rings of the cloud at (var[2s], var[2s + 1]), in colours 1, 3, ... 41.
void draw_cloud(const FrameState& f) {
  for (int s = 0; s < kParticles; s++) {
    setcolor(2 * s + 1);
    circle(f.var[2 * s], f.var[2 * s + 1], 5);
  }
}

void erase_cloud(const FrameState& f) {
  setcolor(0);
  for (int s = 0; s < kParticles; s++) circle(f.var[2 * s], f.var[2 * s + 1], 5);
}

}  // namespace

// A hundred rays from (300, 250), each a little lower; the erased rays leave
// thick black lines through the stars and triangles.
void ray_star_flash(FrameState& f) {
  setlinestyle(0, 1, 3);
  for (f.k = 0; f.k <= 396; f.k += 4) {
    f.cx = random(450) + 20;
    f.cy = random(450) + 120;
    f.c = random(15);
    setcolor(f.c + 1);
    line(300, 250, f.cx, f.k + 30);
    CALL_ROUTINE(lib_one, draw_star, f.cx, f.k);
    delay(5);
    CALL_ROUTINE(lib_one, draw_triangle, f.cy, f.k);
    setcolor(0);
    line(300, 250, f.cx, f.k + 30);
  }
  setlinestyle(0, 1, 1);
}

// Drawn and erased at every step: no ring stays.
void pulsing_ring_set(FrameState& f) {
  place_rings(f);
  for (f.k = 0; f.k <= 119; f.k++) {
    grow_rings(f, 3);
    draw_rings(f);
    erase_rings(f);
  }
}

// Never erased: each ring leaves a disc of close circles.
void growing_ring_trails(FrameState& f) {
  place_rings(f);
  for (f.k = 0; f.k <= 119; f.k++) {
    grow_rings(f, 1);
    draw_rings(f);
  }
}

// Every particle jitters by up to cw about its place, a pixel to the right
// on average; leaves cw and cv for the next frame.
void ring_burst_cloud(FrameState& f) {
  f.cz = random(400) - 200;
  f.cv = random(200) - 100;
  for (int s = 0; s < kParticles; s++) {
    f.var[2 * s] = f.cz + 300;
    f.var[2 * s + 1] = f.cv + 250;
  }
  f.cw = random(37) + 3;
  for (f.k = 0; f.k <= 99; f.k++) {
    for (int s = 0; s < kParticles; s++) {
      f.cx = random(f.cw);
      f.cy = random(f.cw);
      f.var[2 * s] = f.var[2 * s] + f.cx + 1 - f.cw / 2;
      f.var[2 * s + 1] = f.var[2 * s + 1] + f.cy - f.cw / 2;
    }
    draw_cloud(f);
    delay(10);
    erase_cloud(f);
  }
}

}  // namespace talvenik::stage_c
