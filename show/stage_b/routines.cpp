// The stage B entry that calls a scene routine at a place of its own; the
// table wraps the other routines itself.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

// Its own place, unrelated to the frame's parameters, which it overwrites.
void counter_lines(FrameState& f) {
  f.x2 = random(480);
  f.y2 = random(380);
  CALL_ROUTINE(lib_two, counter_lines, f.x2, f.y2);
  settextstyle(1, 0, 1);
}

}  // namespace talvenik::stage_b
