// Stage C effects that read the picture back pixel by pixel: a mirror, a
// ghost, two recolourings, a drip, and two lattices of rings coloured by the
// pixel under each centre. They work on the plot area over whatever stages A
// and B drew.
#include "platform/runtime/classic.h"
#include "show/stage_c/stage_c.h"
#include "show/stage_c/steps.h"

namespace talvenik::stage_c {

namespace {

// The pixel at (x, y) becomes cy minus its colour (modulo 16 when drawn).
void offset_recolour(auto& px, FrameState& f, Int x, Int y) {
  f.cx = f.cy - px.getpixel(x, y);
  px.putpixel(x, y, f.cx);
}

// Rings over the plot area, every `step` pixels from (30, 30), each one
// colour above the pixel under its centre when it is drawn.
void sampled_rings(FrameState& f, Int step, Int radius) {
  for (f.k = 30; f.k < 590; f.k += step)
    for (f.j = 30; f.j < 441; f.j += step) {
      f.cx = getpixel(f.k, f.j) + 1;
      setcolor(f.cx);
      circle(f.k, f.j, radius);
    }
}

}  // namespace

// Column by column, row y goes to row 471 - y one column to the left; each
// column is read whole before the next one is written into it.
void reverse_y_mirror(FrameState& state) {
  effect_caption("Reverse Y Matrix");
  pixel_loop(state, [](FrameState& f, auto& px) {
    for (f.k = 30; f.k <= 578; f.k++)
      for (f.j = 30; f.j <= 440; f.j++) {
        f.cx = px.getpixel(f.k, f.j);
        px.putpixel(f.k - 1, 471 - f.j, f.cx);
      }
  });
}

// The even rows copied one left and three up onto the odd rows, which are
// never read.
void lost_reference_ghost(FrameState& state) {
  effect_caption("Reference Point Lost");
  pixel_loop(state, [](FrameState& f, auto& px) {
    for (f.k = 30; f.k <= 584; f.k++)
      for (f.j = 30; f.j <= 428; f.j += 2) {
        f.cx = px.getpixel(f.k, f.j);
        px.putpixel(f.k - 1, f.j - 3, f.cx);
      }
  });
}

void offset_z_recolour(FrameState& state) {
  effect_caption("Offset Z Reference");
  axes_in(0);
  pixel_loop(state, [](FrameState& f, auto& px) {
    f.cy = random(16);
    for (f.k = 30; f.k <= 440; f.k++)
      for (f.j = 30; f.j <= 579; f.j++) offset_recolour(px, f, f.j, f.k);
  });
}

// A bright pixel paints the two below it, which this pass reads later: a
// streak runs on while its random colours stay bright.
void freezing_drip(FrameState& state) {
  effect_caption("Freezing Data Set");
  axes_in(0);
  pixel_loop(state, [](FrameState& f, auto& px) {
    for (f.k = 30; f.k <= 440; f.k++)
      for (f.j = 30; f.j <= 579; f.j++) {
        f.cx = px.getpixel(f.j, f.k);
        if (f.cx >= 7) {
          f.c = random(15);
          px.putpixel(f.j, f.k + 1, f.c + 1);
          px.putpixel(f.j, f.k + 2, f.c + 1);
        }
      }
  });
}

void probe_ring_grid(FrameState& f) { sampled_rings(f, 6, 3); }

// Grid rows, then grid columns, every cw pixels: a crossing is recoloured
// twice and gets its old colour back.
void offset_recolour_grid(FrameState& state) {
  axes_in(0);
  pixel_loop(state, [](FrameState& f, auto& px) {
    f.cy = random(16);
    f.cw = random(10) + 2;
    for (f.k = 30; f.k < 441; f.k += f.cw)
      for (f.j = 30; f.j <= 579; f.j++) offset_recolour(px, f, f.j, f.k);
    for (f.k = 30; f.k < 580; f.k += f.cw)
      for (f.j = 30; f.j <= 440; f.j++) offset_recolour(px, f, f.k, f.j);
  });
}

// Thick circles whose centres sample what the earlier circles drew.
void sampled_circle_lattice(FrameState& f) {
  setlinestyle(0, 1, 3);
  f.cy = random(20) + 20;
  sampled_rings(f, f.cy, f.cy / 2);
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_c
