// Stage B's scatters: labels, arrows, circles, squares, feelers, bars and
// ring clusters at random places.
#include "platform/runtime/classic.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

// An asterisk, then the number at the position the asterisk advanced to.
// The last label's place stays in x2, y2; the text style ends unscaled.
void asterisk_number_spray(FrameState& f) {
  settextstyle(1, 0, 1);
  setusercharsize(1, 3, 1, 3);
  for (f.j = 1; f.j <= 199; f.j++) {
    f.x2 = random(480);
    f.y2 = random(380);
    f.cx = random(1000);
    f.c = random(15);
    moveto(f.x2 + 50, f.y2 + 50);
    setcolor(f.c + 1);
    itoa(f.cx, f.string, 10);
    outtext("*");
    outtext(f.string);
  }
  settextstyle(1, 0, 1);
}

// No colour or line style of its own: the arrows take what stage A left.
void scattered_arrows(FrameState& f) {
  for (f.j = 1; f.j <= 9; f.j++) {
    f.cx = random(500);
    f.cy = random(400);
    line(f.cx + 20, f.cy + 20, f.cx + 50, f.cy + 20);
    line(f.cx + 45, f.cy + 15, f.cx + 50, f.cy + 20);
    line(f.cx + 45, f.cy + 25, f.cx + 50, f.cy + 20);
  }
}

// A first draw of 1 (one run in three) gives 200 thick circles, else 1000
// thin ones. Colour 0 circles erase what they cross; cw ends as a radius.
void random_circle_storm(FrameState& f) {
  f.cz = 1000;
  f.cw = random(3);
  if (f.cw == 1) {
    setlinestyle(0, 1, 3);
    f.cz = 200;
  }
  for (f.j = 0; f.j <= f.cz - 1; f.j++) {
    f.cx = random(200);
    f.cy = random(200);
    f.cw = random(250);
    f.c = random(16);
    setcolor(f.c);
    circle(f.cx + 200, f.cy + 150, f.cw);
  }
  setlinestyle(0, 1, 1);
}

void dotted_square_scatter(FrameState& f) {
  setlinestyle(1, 1, 1);
  f.c = random(14);
  setcolor(f.c + 1);
  for (f.j = 0; f.j <= 19; f.j++) {
    f.cx = random(550);
    f.cy = random(380);
    f.cw = random(50);
    rectangle(f.cx + 30, f.cy + 30, f.cx + f.cw + 40, f.cy + f.cw + 40);
  }
  setlinestyle(0, 1, 1);
}

// Dotted feelers down the falling diagonal, then solid ones down the
// rising diagonal, each ending in a small ring.
void diagonal_feelers(FrameState& f) {
  for (f.k = 30; f.k <= 438; f.k += 4) {
    f.cx = random(100);
    f.cy = random(100);
    f.c = random(15);
    setcolor(f.c + 1);
    setlinestyle(1, 1, 1);
    line(f.k, f.k, f.k + f.cx - 50, f.k + f.cy - 50);
    setlinestyle(0, 1, 1);
    circle(f.k + f.cx - 50, f.k + f.cy - 50, 5);
  }
  for (f.k = 30; f.k <= 438; f.k += 4) {
    f.cx = random(100);
    f.cy = random(100);
    f.c = random(15);
    setcolor(f.c + 1);
    line(580 - f.k, f.k, 580 - f.k + f.cx - 50, f.k + f.cy - 50);
    circle(580 - f.k + f.cx - 50, f.k + f.cy - 50, 5);
  }
}

// Fourteen bars stacked down the screen, then twenty-one side by side.
void random_bar_grid(FrameState& f) {
  const auto draw_sizes = [&f] {
    f.cx = random(200);
    f.cy = random(200);
    f.c = random(15);
    setcolor(f.c + 1);
  };
  for (f.j = 1; f.j <= 14; f.j++) {
    draw_sizes();
    rectangle(f.cx + 30, 30 * f.j, f.cx + f.cy + 60, 30 * f.j + 30);
  }
  for (f.j = 1; f.j <= 21; f.j++) {
    draw_sizes();
    rectangle(30 * f.j, f.cx + 30, 30 * f.j + 30, f.cx + f.cy + 60);
  }
}

// Eight rings of radius 10..45 per cluster, each centre jittered sideways.
void jittered_ring_clusters(FrameState& f) {
  for (f.k = 0; f.k <= 47; f.k++) {
    f.cx = random(400) + 100;
    f.cy = random(350) + 50;
    f.c = random(15);
    setcolor(f.c + 1);
    for (f.j = 10; f.j <= 45; f.j += 5) {
      f.cz = random(80);
      circle(f.cx - f.cz + 40, f.cy, f.j);
    }
  }
}

}  // namespace talvenik::stage_b
