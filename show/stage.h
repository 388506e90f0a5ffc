// A stage table: one entry per pick, in table order. Each entry draws one
// display on the frame state and returns.
#pragma once

#include <span>

#include "show/frame_state.h"

namespace talvenik {

// The one placeholder of every entry whose display is not written yet: it
// draws nothing. A table row names it until its own function replaces it.
void not_built(FrameState& f);

// The entry of the picks that draw nothing on purpose (in stage A and stage C).
void nothing(FrameState& f);

struct StageEntry {
  const char* name;
  void (*run)(FrameState& f);
  bool built() const { return run != not_built; }
};

struct Stage {
  char letter;                       // 'A', 'B', 'C'
  std::span<const StageEntry> table; // indexed by the pick
  int size() const { return static_cast<int>(table.size()); }
};

// The three tables, in the order the show runs them.
Stage stage_a_table();
Stage stage_b_table();
Stage stage_c_table();

}  // namespace talvenik
