// What the catalogue-wide tests need of each scene library beyond its
// catalogue: a fresh start, scratch filled with one value, and its scratch
// as a line of text. One row per library.
#pragma once

#include <span>
#include <string>

#include "platform/raster/numeric.h"
#include "platform/raster/routine_table.h"
#include "show/frame_state.h"

namespace talvenik::testing {

struct LibraryUnderTest {
  const char* dir;  // the golden traces' folder: "scenes_one"
  std::span<const NamedRoutine> routines;
  void (*reset)();          // as the program starts it
  void (*fill)(Int v);      // every scratch number set to v
  std::string (*scratch)(); // "j=3 cx=-1 ... var=[...]"
  // False when a routine wrote where no routine writes (a value past an
  // array lands in the next member, which the sanitizer cannot see).
  bool (*intact)();
};

std::span<const LibraryUnderTest> libraries_under_test();

// Every library back to its start-up state.
void reset_libraries();

// The frame state as a line of text, like a library's scratch.
std::string describe(const FrameState& f);

// Every number of the frame state (and the show's dot counter) set to v.
void fill_frame(FrameState& f, Int v);

}  // namespace talvenik::testing
