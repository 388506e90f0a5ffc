// Stage A's line scenes: a sweep between the frame parameters and the last
// dot, a guide line with shifted copies, linked squares and rings, random
// walks across the chart, and thick lines that flicker.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

namespace {

// Entry 16's guide line shifted by j: right by j, down by 10 j.
void shifted_line(const FrameState& f) {
  line(f.x + f.j + 30, f.y + 10 * f.j + 40, f.x2 + f.j + 400, f.y2 + 10 * f.j + 50);
}

}  // namespace

void line_sweep(FrameState& f) {
  f.cx = random(4);
  if (f.cx == 2) setlinestyle(0, 1, 3);
  if (f.cx == 3) setlinestyle(1, 1, 1);
  f.c = random(15);
  setcolor(f.c + 1);
  // One end follows the frame parameters, the other the last dot.
  for (f.j = -20; f.j <= 39; f.j++) {
    line(f.x + 10 * f.j, f.y - 10 * f.j + 200, f.x1 + 100 - 10 * f.j, f.y1 - 10 * f.j + 200);
    delay(5);
  }
  setlinestyle(0, 1, 1);
}

void parallel_trace(FrameState& f) {
  f.c = random(14);
  setcolor(15);
  line(f.x + 30, f.y + 40, f.x2 + 400, f.y2 + 50);
  for (f.j = -10; f.j <= 19; f.j++) {
    setcolor(f.c + 2);
    shifted_line(f);
    delay(30);
  }
  for (f.j = 2; f.j <= 7; f.j++) {
    setcolor(f.j);
    shifted_line(f);
  }
}

void square_links(FrameState& f) {
  f.c = random(14);
  setcolor(f.c + 2);
  rectangle(30, 30, 580, 441);
  for (int n = 0; n < 50; n++) {
    f.cx = random(500);
    f.cy = random(351);
    f.cw = random(100);
    f.c = random(15);
    setcolor(f.c + 1);
    rectangle(f.cx + 30, f.cy + 30, f.cx + f.cw + 30, f.cy + f.cw + 30);
  }
  for (int n = 0; n < 15; n++) {
    f.cx = random(550);
    f.cy = random(411);
    f.cw = random(550);
    f.cz = random(411);
    f.c = random(15);
    setcolor(f.c + 1);
    line(f.cx + 30, f.cy + 30, f.cw + 30, f.cz + 30);
    circle(f.cx + 30, f.cy + 30, 20);
    circle(f.cw + 30, f.cz + 30, 20);
  }
}

void jagged_traces(FrameState& f) {
  for (f.k = 3; f.k <= 21; f.k++) {
    f.cy = 20 * f.k;
    f.cx = 30;
    for (int n = 0; n < 54; n++) {
      f.cw = random(20);
      f.cz = random(20);
      f.c = random(15);
      setcolor(f.c + 1);
      line(f.cx, f.cy, f.cx + f.cw, f.cy + f.cz - 10);
      f.cx = f.cx + f.cw;
      f.cy = f.cy + f.cz - 10;
    }
  }
}

void flicker_lines(FrameState& f) {
  setlinestyle(0, 1, 3);
  for (int n = 0; n < 600; n++) {
    f.cx = random(550) + 10;
    f.cy = random(440) + 10;
    f.cw = random(580) + 10;
    f.cz = random(441) + 10;
    f.c = random(15);
    setcolor(f.c + 1);
    line(f.cx, f.cy, f.cw, f.cz);
    delay(2);
    setcolor(0);
    line(f.cx, f.cy, f.cw, f.cz);  // also cuts through what lay under it
  }
  setlinestyle(0, 1, 1);
  axes_in(15);
}

}  // namespace talvenik::stage_a
