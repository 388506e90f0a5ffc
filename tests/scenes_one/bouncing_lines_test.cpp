// The bouncing-line fans (crazy_lines1, crazy_lines2): they start from the
// end points and steps that earlier routines left in the scratch variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using BouncingLines = LibOneTest;

struct Fan {
  const char* name;
  void (*routine)(SceneOne&);
  bool walks_colour;  // moves c on at each change
};
const Fan fans[] = {{"crazy_lines1", [](SceneOne& s) { s.crazy_lines1(); }, true},
                    {"crazy_lines2", [](SceneOne& s) { s.crazy_lines2(); }, false}};

// Scratch as an earlier routine might leave it: ends (x1, y1)-(x2, y2) and
// steps cx, cy, cw, cz.
void leave(SceneOne& one, Int x1, Int y1, Int x2, Int y2, Int cx, Int cy, Int cw, Int cz) {
  one.x1 = x1, one.y1 = y1, one.x2 = x2, one.y2 = y2;
  one.cx = cx, one.cy = cy, one.cw = cw, one.cz = cz;
}

TEST_F(BouncingLines, ZeroStepsDrawTheSameLineEightHundredTimes) {
  for (const Fan& fan : fans) {
    one = SceneOne{};
    leave(one, 100, 120, 300, 310, 0, 0, 0, 0);
    const Lines lines = run(1, [&] { fan.routine(one); });
    EXPECT_EQ(count_prefix(lines, "line "), 800) << fan.name;
    EXPECT_EQ(count_prefix(lines, "line 100 120 300 310"), 800) << fan.name;
  }
}

TEST_F(BouncingLines, EndsBounceInsideTheFieldAndJitterOutsideIt) {
  struct Case {
    const char* what;
    Int start, step;
    Args first_x1;  // the x1 of the first lines
  };
  const Case cases[] = {
      {"inside: runs to 580, turns, runs to 30", 100, 5, {100, 105, 110}},
      {"outside: flips its step every time", 600, 3, {600, 603, 600, 603, 600}},
      {"at the 16-bit edge: wraps, then flips", 32760, 10, {32760, -32766, 32760, -32766}},
  };
  for (const Case& c : cases) {
    one = SceneOne{};
    leave(one, c.start, 200, 300, 200, c.step, 0, 0, 0);
    const auto lines = args_of(run(1, [&] { one.crazy_lines1(); }), "line ");
    ASSERT_EQ(lines.size(), 800u) << c.what;
    for (std::size_t i = 0; i < c.first_x1.size(); ++i) EXPECT_EQ(lines[i][0], c.first_x1[i]) << c.what;
  }

  // The inside case, in full: every step is 5 and x1 never leaves 30..580,
  // touching both sides.
  one = SceneOne{};
  leave(one, 100, 200, 300, 200, 5, 0, 0, 0);
  const auto lines = args_of(run(1, [&] { one.crazy_lines1(); }), "line ");
  long lo = 1000, hi = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lo = std::min(lo, lines[i][0]);
    hi = std::max(hi, lines[i][0]);
    if (i > 0) {
      EXPECT_EQ(std::abs(lines[i][0] - lines[i - 1][0]), 5) << "line " << i;
    }
  }
  EXPECT_EQ(lo, 30);
  EXPECT_EQ(hi, 580);
}

TEST_F(BouncingLines, ColourChangesEveryTwentyOneLines) {
  for (const Fan& fan : fans) {
    one = SceneOne{};
    leave(one, 100, 100, 400, 300, 7, 3, -4, 9);
    const unsigned seed = 4;
    const Lines lines = run(seed, [&] { fan.routine(one); });
    const int first = Draws(seed)(15) + 1;

    EXPECT_TRUE(begins_with(lines.front(), "line ")) << fan.name << ": the first lines in the caller's colour";
    const auto colours = args_of(lines, "setcolor ");
    ASSERT_EQ(colours.size(), 800u / 21) << fan.name;
    EXPECT_EQ(find_line(lines, "setcolor "), 21u) << fan.name;
    EXPECT_EQ(find_line(lines, "setcolor ", 22), 43u) << fan.name;
    EXPECT_EQ(colours[0][0], first) << fan.name;
    for (std::size_t i = 1; i < colours.size(); ++i) {
      // The first fan walks c on through 0..16 (colours 1..17); the second keeps it.
      const long expected = fan.walks_colour ? (colours[i - 1][0] == 17 ? 1 : colours[i - 1][0] + 1) : first;
      EXPECT_EQ(colours[i][0], expected) << fan.name << " change " << i;
    }
    EXPECT_EQ(one.j, 800);
  }
}

TEST_F(BouncingLines, ASecondFanGoesOnFromWhereTheFirstLeftTheLine) {
  leave(one, 100, 100, 400, 300, 7, 3, -4, 9);
  run(2, [&] { one.crazy_lines1(); });
  const std::string next = "line " + num(one.x1) + " " + num(one.y1) + " " +
                           num(one.x2) + " " + num(one.y2);
  const Int steps[4] = {one.cx, one.cy, one.cw, one.cz};
  const Lines second = run(3, [&] { one.crazy_lines2(); });
  EXPECT_EQ(second.front(), next);
  for (const Int step : steps) EXPECT_NE(step, 0);
  EXPECT_EQ(count_prefix(second, "line "), 800);
}

}  // namespace
}  // namespace talvenik::testing
