// Stage B, the second display of every frame: its entries, one function
// each, in table order (table.cpp).
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_b {

}  // namespace talvenik::stage_b
