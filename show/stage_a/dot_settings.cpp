// Stage A entries 25 and 26 draw nothing: they set the next frame's dots.
#include "platform/runtime/classic.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

// A colour 1..15 gives every dot of the next frame that colour; 0 leaves them random.
void dot_tint(FrameState& f) { f.cc = random(16); }

// The next frame draws ix - 1 dots (none for 0 or 1).
void dot_density(FrameState& f) { f.ix = random(2600); }

}  // namespace talvenik::stage_a
