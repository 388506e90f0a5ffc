// getpixel and putpixel, inline: the picture effects call them once for
// every pixel they move, so the untraced call is a clip test and a byte.
#pragma once

#include "platform/machine.h"

namespace talvenik {

namespace pixel_detail {
// The trace line of a pixel call, out of line (only when a trace is on).
void trace(const char* name, int x, int y, long long c);
}  // namespace pixel_detail

inline void putpixel(int x, int y, int color) {
  Machine& m = machine();
  if (m.trace.active()) [[unlikely]]
    pixel_detail::trace("putpixel", x, y, color);
  m.surface.putpixel(x, y, color);
}

inline unsigned getpixel(int x, int y) {
  Machine& m = machine();
  const unsigned c = m.surface.getpixel(x, y);
  if (m.trace.active()) [[unlikely]]
    pixel_detail::trace("getpixel", x, y, c);
  return c;
}

}  // namespace talvenik
