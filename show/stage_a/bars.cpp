// Stage A's columns and bars: columns of dashes, a decaying spectrum and a
// histogram of filled cells, all standing on the chart's base line.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

void dash_columns(FrameState& f) {
  axes_in(0);
  for (f.k = 3; f.k <= 29; f.k++) {
    f.cx = random(20) + 5;
    f.c = random(15);
    setcolor(f.c + 1);
    for (int Y = 20; Y < 450; Y += f.cx) line(20 * f.k, Y, 20 * f.k + 20, Y);
  }
  delay(200);
}

void spectrum_bars(FrameState& f) {
  f.cv = random(4) + 1;
  for (f.j = 0; f.j <= f.cv - 1; f.j++) {
    f.c = random(14);
    setcolor(f.c + 1);
    // The limit cz starts where earlier entries left it, falls by 50 a column
    // down to 10 and jumps to 450 when the two draws agree.
    for (int X = 30; X <= 579; X++) {
      f.cx = random(50);
      f.cy = random(50);
      if (f.cx == f.cy) f.cz = 500;
      f.cz = f.cz - 50;
      if (f.cz <= 10) f.cz = 10;
      f.cw = random(f.cz);
      line(X, 441, X, 441 - f.cw);
    }
  }
  delay(200);
}

void cell_histogram(FrameState& f) {
  f.cv = random(18) + 12;
  for (f.k = 2; f.k <= f.cv - 1; f.k++) {
    f.cy = random(20);
    f.c = random(14);
    setcolor(f.c + 1);
    f.cw = random(9);  // pattern 0 fills with the background colour
    for (f.j = 0; f.j <= f.cy - 1; f.j++) {
      rectangle(20 * f.k, 441 - 20 * f.j, 20 * f.k + 20, 421 - 20 * f.j);
      setfillstyle(f.cw, f.c + 1);
      floodfill(20 * f.k + 2, 440 - 20 * f.j, f.c + 1);
    }
  }
}

}  // namespace talvenik::stage_a
