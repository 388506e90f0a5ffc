// Stage C, the third display of every frame: its entries, one function
// each, in table order (table.cpp). An entry that appears twice in the table
// is declared once. Each entry ends with its own closing pause, if it has one.
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_c {

}  // namespace talvenik::stage_c
