// getpixel and putpixel, inline: the picture effects call them once for
// every pixel they move, so the untraced call is a clip test and a store;
// pixel_loop looks everything up once for a whole loop of them.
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

namespace pixel_detail {
// The classic calls, one by one.
struct TracedPixels {
  void putpixel(int x, int y, int color) { talvenik::putpixel(x, y, color); }
  unsigned getpixel(int x, int y) { return talvenik::getpixel(x, y); }
};

template <bool kWholeScreen, class Body, class... State>
void run_untraced(Surface& surface, Body& body, State&... state) {
  FramePixels<kWholeScreen> p(surface);
  body(state..., p);
  p.finish(surface);
}

template <class Body, class... State>
void run(Body& body, State&... state) {
  const Target t = target();
  if (t.trace->active()) [[unlikely]] {
    TracedPixels p;
    body(state..., p);
  } else if (PixelReach::of(t.surface->viewport).whole_screen()) {
    run_untraced<true>(*t.surface, body, state...);
  } else {
    run_untraced<false>(*t.surface, body, state...);
  }
}
}  // namespace pixel_detail

// The current machine's getpixel and putpixel for a whole loop of them:
// body(p) runs once, p.getpixel and p.putpixel being the classic calls, with
// the machine looked up and the trace tested once for the loop. Traced, they
// are the classic calls themselves, line for line in the trace; untraced,
// the frame's own (FramePixels), the damage handed over when the loop ends.
// The body may call random() between them, but nothing that draws, moves the
// viewport or opens a trace.
template <class Body>
void pixel_loop(Body&& body) {
  pixel_detail::run(body);
}

// The same, body(s, p) running on s, a copy of `state` written back when the
// loop ends: the loop's variables are then the compiler's own, kept in
// registers with their bounds known, so a loop over known coordinates of the
// whole screen loses its tests and runs many pixels at a time. (flatten: the
// body is inlined here before the passes that see that run.)
template <class State, class Body>
[[gnu::flatten]] void pixel_loop(State& state, Body&& body) {
  State s = state;
  pixel_detail::run(body, s);
  state = s;
}

}  // namespace talvenik
