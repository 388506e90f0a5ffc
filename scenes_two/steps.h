// Small drawing steps that several scenes of library two repeat word for
// word: a framed panel filled inside its frame, and a number printed through
// the library's text buffer.
#pragma once

#include "platform/runtime/classic.h"

namespace talvenik {

// A rectangle in `border`, then a solid fill in `fill` from (x, y) up to that
// border: the panels and their shadows.
inline void framed_fill(int border, int left, int top, int right, int bottom, int fill, int x, int y) {
  setcolor(border);
  rectangle(left, top, right, bottom);
  setfillstyle(SOLID_FILL, fill);
  floodfill(x, y, border);
}

// The decimal text of v into `text`, drawn at the current position.
inline void print_number(char* text, int v) {
  itoa(v, text, 10);
  outtext(text);
}

}  // namespace talvenik
