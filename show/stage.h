// A stage table: one entry per pick, in table order. Each entry draws one
// display on the frame state and returns.
#pragma once

#include <span>

#include "show/frame_state.h"

namespace talvenik {

struct StageEntry {
  const char* name;
  void (*run)(FrameState& f);
  bool built;  // false: the entry's display is still to be written and draws nothing
};

struct Stage {
  char letter;                       // 'A', 'B', 'C'
  std::span<const StageEntry> table; // indexed by the pick
};

// The entry of the picks that draw nothing (in stage A and stage C).
inline void nothing(FrameState&) {}

// The three tables: 75, 74 and 42 entries.
Stage stage_a_table();
Stage stage_b_table();
Stage stage_c_table();

}  // namespace talvenik
