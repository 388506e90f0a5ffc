// Small runs of classic calls that scenes of both libraries repeat word for
// word: a frame filled inside, and a number printed through a text buffer.
#pragma once

#include "platform/runtime/classic.h"

namespace talvenik {

// A rectangle in `border`.
inline void frame(int border, int left, int top, int right, int bottom) {
  setcolor(border);
  rectangle(left, top, right, bottom);
}

// A solid fill in `fill` from (x, y) up to `border`.
inline void fill_inside(int fill, int x, int y, int border) {
  setfillstyle(SOLID_FILL, fill);
  floodfill(x, y, border);
}

// A frame filled inside: the panels and their shadows.
inline void framed_fill(int border, int left, int top, int right, int bottom, int fill, int x, int y) {
  frame(border, left, top, right, bottom);
  fill_inside(fill, x, y, border);
}

// The decimal text of v into `text`, drawn at the current position.
inline void print_number(char* text, int v) {
  itoa(v, text, 10);
  outtext(text);
}

}  // namespace talvenik
