// Stage A's "+" numbers: random numbers below 1000 scattered over the chart
// in triplex type, in random colours or in two tones, some of them small and
// in the second text direction. Each number moves the frame parameters x2
// and y2 to its place, so the later stages see the last number's.
#include "platform/runtime/classic.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

namespace {

// The next number's place (x2 + 50, y2 + 50) and value cx.
void next_number(FrameState& f) {
  f.x2 = random(480);
  f.y2 = random(280);
  f.cx = random(1000);
}

// "+" and the digits of cx at the current position.
void print_number(FrameState& f) {
  itoa(f.cx, f.string, 10);
  outtext("+");
  outtext(f.string);
}

// count numbers, each in a random colour 1..15.
void coloured_numbers(FrameState& f, int count) {
  for (int n = 0; n < count; n++) {
    next_number(f);
    f.c = random(15);
    moveto(f.x2 + 50, f.y2 + 50);
    setcolor(f.c + 1);
    print_number(f);
  }
}

}  // namespace

void plus_numbers(FrameState& f) { coloured_numbers(f, 9); }

void small_number_scatter(FrameState& f) {
  settextstyle(1, 0, 1);
  setusercharsize(1, 3, 1, 3);
  coloured_numbers(f, 24);
  settextstyle(1, 2, 1);
  setusercharsize(1, 3, 1, 3);
  coloured_numbers(f, 24);
  settextstyle(1, 0, 1);
}

void two_tone_numbers(FrameState& f) {
  f.c = random(15);
  setcolor(f.c + 1);
  settextstyle(1, 0, 1);
  setusercharsize(1, 3, 1, 3);
  for (int n = 0; n < 24; n++) {
    next_number(f);
    moveto(f.x2 + 50, f.y2 + 50);
    print_number(f);
  }
  settextstyle(1, 2, 1);
  setusercharsize(1, 3, 1, 3);
  for (int n = 0; n < 24; n++) {
    next_number(f);
    moveto(f.x2 + 50, f.y2 + 50);
    setcolor(f.c + 2);
    print_number(f);
  }
  settextstyle(1, 0, 1);
}

}  // namespace talvenik::stage_a
