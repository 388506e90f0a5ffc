#include "show/stage.h"

namespace talvenik {

void not_built(FrameState&) {}

void nothing(FrameState&) {}

}  // namespace talvenik
