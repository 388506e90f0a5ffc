// Stage B entries on a test machine: over a fresh frame (the loop's clear
// and background, as the golden traces run them) or over a frame state the
// test sets, with the draws the entry will see.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalogues/libraries.h"
#include "platform/runtime/classic.h"
#include "support/fresh_frame.h"
#include "show/show.h"
#include "show/stage.h"

namespace talvenik::testing {

inline const StageEntry& entry_b(int n) { return stage_b_table().table[static_cast<std::size_t>(n)]; }

// The lines as one text, a line each, for comparisons that show the diff.
inline std::string text_of(const Lines& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// On tm with fresh libraries: srand(seed), a fresh frame, then body; the
// trace of body alone.
template <class Body>
Lines over_fresh_frame(TestMachine& tm, unsigned seed, Body&& body) {
  reset_libraries();
  FrameState f;
  srand(seed);
  cleardevice();
  frame_background(f);
  return trace_of(tm, [&] { body(f); });
}

class StageBTest : public ::testing::Test {
 protected:
  TestMachine tm;
  FrameState f;

  void SetUp() override {
    reset_libraries();
    show::sd = 300;
  }

  // Entry n over a fresh frame after srand(seed): the entry's own trace.
  Lines run_fresh(int n, unsigned seed) {
    srand(seed);
    cleardevice();
    frame_background(f);
    return trace_of(tm, [&] { entry_b(n).run(f); });
  }

  // Entry n on a cleared screen and the frame state as the test left it.
  Lines run_on_state(int n, unsigned seed) {
    srand(seed);
    cleardevice();
    return trace_of(tm, [&] { entry_b(n).run(f); });
  }

  Surface& surface() { return tm->surface; }
};

}  // namespace talvenik::testing
