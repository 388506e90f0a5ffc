// Stage A entries over a fresh frame: the frame as the loop leaves it for
// stage A (seeded), the draws that follow it, and the trace of one entry.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/fresh_frame.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::testing {

class StageATest : public ::testing::Test {
 protected:
  TestMachine tm;
  FrameState f;

  void SetUp() override {
    fresh_libraries_and_driver();
  }

  // A fresh frame with this seed, as the loop leaves it for stage A; returns
  // the draws that come after it.
  Draws frame(unsigned seed) {
    srand(seed);
    cleardevice();
    frame_background(f);
    tm.take_lines();
    return after_frame(seed);
  }

  // What entry n calls over the frame as it stands.
  Lines entry(int n) {
    return trace_of(tm, [&] { stage_a_table().table[static_cast<std::size_t>(n)].run(f); });
  }
};

// What lines_draw traces: the two axes and the 31 ticks.
inline Lines axes_lines() {
  Lines l{"line 30 30 30 441", "line 30 441 580 441"};
  for (int j = 1; j <= 13; ++j) l.push_back("line 25 " + num(441 - 30 * j) + " 35 " + num(441 - 30 * j));
  for (int j = 1; j <= 18; ++j) l.push_back("line " + num(30 * j + 30) + " 436 " + num(30 * j + 30) + " 446");
  return l;
}

// setcolor(colour), then the axes.
inline Lines axes_in(int colour) {
  Lines l{"setcolor " + num(colour)};
  for (const auto& a : axes_lines()) l.push_back(a);
  return l;
}

inline Lines slice(const Lines& l, std::size_t from, std::size_t count) {
  return Lines(l.begin() + static_cast<long>(from), l.begin() + static_cast<long>(from + count));
}

inline std::string quoted_text(const std::string& s) { return "outtext \"" + s + "\""; }

}  // namespace talvenik::testing
