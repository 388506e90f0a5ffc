// getpixel and putpixel, inline: the picture effects call them once for
// every pixel they move, so the untraced call is a clip test and a byte.
// They reach the current machine's surface and trace through one pair of
// pointers that MachineScope keeps, so the scenes that include this see the
// surface and the trace but not the machine.
#pragma once

#include "platform/raster/surface.h"
#include "platform/runtime/trace.h"

namespace talvenik {

namespace pixel_detail {
struct Target {
  Surface* surface = nullptr;
  Trace* trace = nullptr;
};
extern Target current;  // the current machine's; empty when none is current
Target fallback();      // the machine's fallback when none is current
inline Target target() { return current.surface ? current : fallback(); }
// The trace line of a pixel call, out of line (only when a trace is on).
void trace(const char* name, int x, int y, long long c);
}  // namespace pixel_detail

inline void putpixel(int x, int y, int color) {
  const pixel_detail::Target t = pixel_detail::target();
  if (t.trace->active()) [[unlikely]]
    pixel_detail::trace("putpixel", x, y, color);
  t.surface->putpixel(x, y, color);
}

inline unsigned getpixel(int x, int y) {
  const pixel_detail::Target t = pixel_detail::target();
  const unsigned c = t.surface->getpixel(x, y);
  if (t.trace->active()) [[unlikely]]
    pixel_detail::trace("getpixel", x, y, c);
  return c;
}

}  // namespace talvenik
