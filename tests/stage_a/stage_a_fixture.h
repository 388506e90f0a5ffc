// Stage A entries over a fresh frame: the frame as the loop leaves it for
// stage A (seeded), the draws that follow it, and the trace of one entry.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "scenes_one/lib_one_fixture.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"
#include "show/stage.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::testing {

// A fresh frame draws 599 dots of three draws each, then x, y, x2 and y2.
inline constexpr int kFrameDraws = 599 * 3 + 4;

// The draws that follow a fresh frame with this seed.
inline Draws after_frame(unsigned seed) {
  Draws d(seed);
  d.skip(kFrameDraws);
  return d;
}

// The first seed whose draws after a fresh frame satisfy pred(Draws&).
template <class Pred>
unsigned frame_seed_where(Pred pred) {
  return seed_where([&](Draws& d) {
    d.skip(kFrameDraws);
    return pred(d);
  });
}

class StageATest : public ::testing::Test {
 protected:
  TestMachine tm;
  FrameState f;

  void SetUp() override {
    lib_one() = SceneOne{};
    lib_two() = SceneTwo{};
    show::sd = 300;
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
