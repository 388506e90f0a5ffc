// Stage A's scenes over the whole chart: a storm of dots, a tinted
// background, and a spray of tens of thousands of pixels.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

void dot_storm(FrameState& f) {
  for (f.j = 1; f.j < 3000; f.j++) {
    f.cx = random(540);
    f.cy = random(410);
    f.c = random(16);  // black dots too
    setcolor(f.c);
    circle(f.cx + 40, f.cy + 20, 1);
  }
}

void background_tint(FrameState& f) {
  // The show loop sets the background back to black at the end of the frame.
  f.c = random(15);
  setbkcolor(f.c + 1);
  axes_in(f.c + 2);
}

void pixel_spray(FrameState& state) {
  state.cz = random(30000);
  // 60000 is a long, so the bound is 32-bit: 30001 to 60000 pixels.
  pixel_loop(state, [](FrameState& f, auto& px) {
    using show::i;
    for (i = 0.0; i < Long{60000} - f.cz; i = i + 1.0) {
      f.cx = random(550);
      f.cy = random(410);
      f.c = random(15);
      px.putpixel(f.cx + 30, f.cy + 30, f.c + 1);
    }
  });
}

}  // namespace talvenik::stage_a
