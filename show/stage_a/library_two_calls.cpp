// Stage A entries that call a routine of scene library two, with what the
// table sets up before it and the pause or reset after it. Most take the
// frame parameters x, y, x2, y2, in that order.
#include "platform/classic.h"
#include "scenes_two/scene_two.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

void one_circle(FrameState& f) { lib_two().one_circle(f.x, f.y, f.x2, f.y2); }

}  // namespace talvenik::stage_a
