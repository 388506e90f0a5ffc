// Stage A entries that call a scene routine and do more than the table's
// wrapping rows can say: a routine placed by the frame, and one followed by
// the entry's own rings.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"
#include "show/show.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

// The polar grid, then five rings drifting over it.
void polar_drift(FrameState& f) {
  axes_in(0);
  CALL_ROUTINE(lib_two, polar_coord);
  drift_rings(f);
}

void focal_disp(FrameState& f) {
  // The cross-hair starts at the mean of the frame parameters and the last dot.
  f.cx = (f.x + f.x1 + f.x2) / 3 + 200;
  f.cy = (f.y + f.y1 + f.y2) / 3 + 50;
  CALL_ROUTINE(lib_one, focal_disp, f.cx, f.cy);
  settextstyle(1, 0, 1);
}

}  // namespace talvenik::stage_a
