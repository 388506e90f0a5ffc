// Stage B's ellipses, pies and arcs: half-ellipse fans, a ringed crosshair,
// a row of pie charts, a field of patterned ellipses and a burst of arcs.
#include "platform/runtime/classic.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

// Forty upper half-ellipses: four copies two pixels apart, heights 0..90.
void positive_interaction_arcs(FrameState& f) {
  f.cx = random(150);
  f.cy = random(200);
  f.cz = random(200);
  f.c = random(15);
  setcolor(f.c + 1);
  for (f.k = 0; f.k <= 6; f.k += 2)
    for (f.j = 0; f.j <= 90; f.j += 10) ellipse(f.cx + f.k + 300, f.cy + 100, 0, 180, f.cz + 50, f.j);
  moveto(40, 445);
  outtext("Testing Positive Interactions");
}

// With cw = 0 the ellipses are flat lines.
void ellipse_crosshair(FrameState& f) {
  f.cx = random(150);
  f.cy = random(200);
  f.cw = random(20);
  f.c = random(15);
  setcolor(f.c + 1);
  for (f.k = 0; f.k <= 6; f.k += 2)
    for (f.j = 1; f.j <= 11; f.j++) ellipse(f.cx + f.k + 300, f.cy + 100, 0, 360, 20 * f.j, f.j * f.cw);
  line(f.cx + 304, f.cy - 20, f.cx + 304, f.cy + 220);
  line(f.cx + 80, f.cy + 100, f.cx + 520, f.cy + 100);
}

// cw - 1 pies (1..5), each of random(12) slices. A count of 0 draws no slice
// (the loop never reaches the division). Slice n uses pattern and colour
// n + 2; patterns 12 and 13 are refused, so those slices repeat pattern 11
// in colour 11. 360 / cx truncates: 7 or 11 slices leave a gap before 360.
void pie_chart_row(FrameState& f) {
  f.cw = random(5) + 2;
  setcolor(15);
  for (f.k = 1; f.k <= f.cw - 1; f.k++) {
    f.cx = random(12);
    for (f.j = 2; f.j <= f.cx + 1; f.j++) {
      setfillstyle(f.j + 1, f.j + 1);
      pieslice(150 * f.k - 4 * f.cw, 30 * f.k + 150, (360 / f.cx) * (f.j - 2), (360 / f.cx) * (f.j - 1),
               100 - 6 * f.cw);
    }
  }
}

// Pattern 0 fills with the background colour inside a coloured outline.
void patterned_ellipse_field(FrameState& f) {
  for (f.j = 0; f.j <= 399; f.j++) {
    f.cx = random(540);
    f.cy = random(405);
    f.cw = random(15) + 5;
    f.cv = random(15) + 5;
    f.r = random(9);
    f.c = random(14);
    setcolor(f.c + 2);
    setfillstyle(f.r, f.c + 2);
    fillellipse(f.cx + 40, f.cy + 30, f.cw, f.cv);
  }
}

// Start angle cv, end angle cw, radius j + 30.
void thick_arc_burst(FrameState& f) {
  f.cx = random(550) + 60;
  f.cy = random(420) + 30;
  setlinestyle(0, 1, 3);
  for (f.j = 0; f.j <= 95; f.j += 5) {
    f.c = random(15);
    setcolor(f.c + 1);
    f.cw = random(300) + 30;
    f.cv = random(200) + 30;
    arc(f.cx, f.cy, f.cv, f.cw, f.j + 30);
  }
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_b
