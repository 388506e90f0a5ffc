// Stage C's panels on a cleared black screen: a histogram of pattern-filled
// boxes in library two's titled panel, and a grid of numbered "Factor" cells
// over blocks of tiny squares.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage.h"
#include "show/stage_c/stage_c.h"

namespace talvenik::stage_c {

// On a cleared black screen: library two's titled panel, and over each of
// its four backgrounds sixteen rows of random counts of pattern-filled
// boxes, ten times. Counts with the show driver's i; leaves i = 10.0, r = 4,
// cw and the last fill style.
void factor_box_histogram(FrameState& f) {
  using show::i;
  cleardevice();
  setbkcolor(0);
  CALL_ROUTINE(lib_two, bogo_titles);
  for (f.r = 0; f.r <= 3; f.r++) {
    CALL_ROUTINE(lib_two, bogo_back);
    for (i = 0.0; i < 10.0; i = i + 1.0)
      for (f.k = 0; f.k <= 15; f.k++) {
        f.cx = random(21);
        f.c = random(15);
        setcolor(f.c + 1);
        f.cw = random(15) + 1;
        if (f.cw >= 10) f.cw = 1;
        for (f.j = 0; f.j <= f.cx - 1; f.j++) {
          rectangle(20 * f.j + 170, 20 * f.k + 80, 20 * f.j + 185, 20 * f.k + 95);
          setfillstyle(f.cw, f.c + 1);
          floodfill(20 * f.j + 175, 20 * f.k + 82, f.c + 1);
        }
      }
  }
  delay(200);
}

// 5 x 6 cells numbered on from a random start down each column; the block of
// cell (cv, x) is all in colour cv + x + 1. Leaves cw and cv for the next
// frame, and x, which the next frame draws anew.
void factor_cell_panel(FrameState& f) {
  setbkcolor(0);
  cleardevice();
  settextstyle(1, 0, 1);
  f.cx = random(100);
  for (f.k = 0; f.k <= 4; f.k++)
    for (f.j = 0; f.j <= 5; f.j++) {
      setcolor(15);
      moveto(120 * f.k + 30, 75 * f.j + 30);
      outtext("Factor");
      f.cx = f.cx + 1;
      moveto(120 * f.k + 90, 75 * f.j + 30);
      itoa(f.cx, f.string, 10);
      outtext(f.string);
    }

  f.cv = random(5);
  f.x = random(6);
  for (f.k = 0; f.k <= 4; f.k++)
    for (f.j = 0; f.j <= 5; f.j++)
      for (f.r = 0; f.r <= 19; f.r++)
        for (f.cx = 0; f.cx <= 7; f.cx++) {
          f.c = random(25);
          if (f.c >= 16) f.c = 0;
          setcolor(f.c);
          if (f.k == f.cv && f.j == f.x) setcolor(f.cv + f.x + 1);
          f.cy = 120 * f.k + 5 * f.r + 20;
          f.cw = 75 * f.j + 5 * f.cx + 50;
          rectangle(f.cy, f.cw, f.cy + 5, f.cw + 5);
        }
  delay(300);
}

}  // namespace talvenik::stage_c
