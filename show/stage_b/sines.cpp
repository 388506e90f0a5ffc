// Stage B's sine scenes: a sloping sheet of curves, scattered and ringed
// sine bands, cosine hoops, and waves traced pixel by pixel.
#include "platform/runtime/classic.h"
#include "show/stage_b/stage_b.h"
#include "show/stage_b/wave_sines.h"

namespace talvenik::stage_b {

namespace {

// Wave k at column j: one turn per 200 pixels, each wave a radian further
// on. The scenes keep angle and sinofA as doubles of their own; the sine of
// k + angle is the kept one (wave_sines.h).
void wave_at(Int k, Int j, double& angle, double& sinofA) {
  angle = j / 200.0 * 6.2831853;
  sinofA = wave_sine(k, j);
}

}  // namespace

// The rows grow longer with k; what lies beyond x = 639 is clipped.
void sloped_sine_sheet(FrameState& state) {
  state.cz = random(150);
  state.c = random(5);
  setcolor(state.c + 8);
  state.cx = random(40);
  pixel_loop(state, [](FrameState& f, auto& px) {
    double angle = 0.0, sinofA = 0.0;
    for (f.k = 0; f.k <= 298; f.k += 2)
      for (f.j = 30; f.j <= f.k + 579; f.j++) {
        wave_at(f.k, f.j, angle, sinofA);
        f.cy = to_int(100.0 - f.cx * (sinofA / 2.0));
        px.putpixel(f.j, f.cy + f.k + f.cz + f.j / 5 - 100, f.c + 8);
      }
  });
}

// The sine of the integer index itself: a scattered band, not a smooth wave.
void sine_dot_scatter(FrameState& f) {
  f.c = random(15);
  setcolor(f.c + 1);
  f.cy = random(300);
  f.cx = random(120);
  for (f.j = 30; f.j <= 299; f.j++) {
    f.sx = sin(f.j);
    circle(2 * f.j, to_int((f.cy + 50) - f.cx * f.sx), 1);
  }
}

// Each pass draws the chain with circles of radius k and erases a wider one,
// which also cuts black marks through what lay beneath. Colour 0 stays.
void sine_ring_passes(FrameState& f) {
  const auto ring = [&f] {
    f.sx = sin(f.j);
    circle(2 * f.j + 2 * f.k, to_int((f.cy + 50) - f.cx * f.sx * 2.0), f.k);
  };
  f.cy = random(300);
  f.cx = random(120);
  f.c = random(15);
  for (f.k = 0; f.k <= 5; f.k++) {
    for (f.j = 100; f.j <= 199; f.j++) {
      setcolor(f.c + 1);
      ring();
    }
    delay(15);
    setcolor(0);
    for (f.j = 50; f.j <= 249; f.j++) ring();
  }
}

// A radius-3 circle in black over each radius-4 hoop leaves a thin one.
void marching_cosine_hoops(FrameState& f) {
  f.c = random(15);
  for (f.z = 5.0; f.z < 60.0; f.z = f.z + 1.0) {
    const Int hx = to_int(f.z * 10.0);
    const Int hy = to_int(cos(f.z * 60.0) * 120.0 + 200.0);
    setcolor(f.c + 1);
    circle(hx, hy, 4);
    delay(20);
    setcolor(0);
    circle(hx, hy, 3);
  }
}

// Forty waves, each erased 10 ms after it is traced; cw is drawn but the
// drawing never uses it. The caption stays 100 ms before the stage ends.
void harmonic_wave_scan(FrameState& state) {
  const auto wave = [&state](int colour) {
    pixel_loop(state, [colour](FrameState& f, auto& px) {
      double angle = 0.0, sinofA = 0.0;
      for (f.j = 30; f.j <= 579; f.j++) {
        wave_at(f.k, f.j, angle, sinofA);
        f.cy = to_int(100.0 - (f.cx + 50) * sinofA);
        px.putpixel(f.j, f.cy + f.cz, colour);
      }
    });
  };
  state.cz = random(150);
  state.c = random(5);
  setcolor(state.c + 8);
  state.cw = random(40);
  state.cx = random(100);
  for (state.k = 0; state.k <= 39; state.k++) {
    wave(state.c + 8);
    delay(10);
    setcolor(0);
    wave(0);
  }
  setcolor(state.c + 8);
  moveto(240, 445);
  outtext("Harmonic Oscillation Observed");
  delay(100);
}

// cw waves (none for 0) whose amplitude j + 50 grows to 629 pixels: most of
// every wave lies off the screen.
void swelling_sine_stack(FrameState& state) {
  state.c = random(5);
  setcolor(state.c + 8);
  state.cw = random(40);
  pixel_loop(state, [](FrameState& f, auto& px) {
    double angle = 0.0, sinofA = 0.0;
    for (f.k = 0; f.k <= f.cw - 1; f.k++)
      for (f.j = 30; f.j <= 579; f.j++) {
        wave_at(f.k, f.j, angle, sinofA);
        f.cy = to_int(100.0 - (f.j + 50) * sinofA);
        px.putpixel(f.j, f.cy + f.cw, f.c + 8);
      }
  });
}

}  // namespace talvenik::stage_b
