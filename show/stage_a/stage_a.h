// Stage A, the first display of every frame: its entries, one function
// each, in table order (table.cpp).
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_a {

void dot_tint(FrameState& f);
void dot_density(FrameState& f);

}  // namespace talvenik::stage_a
