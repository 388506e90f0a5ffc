// Stage C's figures against their steps: the stairs of nested squares, the
// speckled streaks, the growth curves (which leave cw and cv) and the gauge.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

using Figures = StageCTest;

// Five stairs; each step of a stair is nine squares of side 5..45 sharing
// the corner (30k, 20k + 10cz), in colours j + k. Leaves cw = 5.
TEST_F(Figures, NestedSquareStairs) {
  for (unsigned seed : {6u, 60u}) {
    SetUp();
    const Lines lines = run_value(29, seed, false);
    Draws d(seed);
    Lines expected;
    for (int cw = 0; cw <= 4; ++cw) {
      const int cx = d(10) + cw, cy = d(5) + 7, cz = d(20) - 10;
      for (int k = cx; k < cx + cy; k += 2)
        for (int j = 1; j <= 9; ++j) {
          const int left = 30 * k, top = 20 * k + 10 * cz;
          expected.push_back("setcolor " + num(j + k));
          expected.push_back("rectangle " + num(left) + " " + num(top) + " " + num(left + 5 * j) + " " + num(top + 5 * j));
        }
    }
    EXPECT_EQ(lines, expected) << "seed " << seed;
    EXPECT_EQ(f.cw, 5);
  }
}

// A streak of 30 speckles within 50 pixels on every row, then every column;
// the colours cycle 1..16, so every sixteenth streak is black.
TEST_F(Figures, ColourStreakBands) {
  const unsigned seed = 13;
  const Lines lines = run_value(31, seed, false);
  Draws d(seed);
  Lines expected;
  int c = 0;
  for (int k = 30; k <= 440; ++k) {
    const int cx = d(450) + 30;
    c = c % 16 + 1;
    for (int n = 0; n < 30; ++n) expected.push_back("putpixel " + num(cx + d(50)) + " " + num(k) + " " + num(c));
  }
  for (int k = 30; k <= 579; ++k) {
    const int cx = d(350) + 30;
    c = c % 16 + 1;
    for (int n = 0; n < 30; ++n) expected.push_back("putpixel " + num(k) + " " + num(cx + d(50)) + " " + num(c));
  }
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(args(lines[15 * 30])[2], 16);  // the sixteenth row's streak
  EXPECT_EQ(f.c, c);
}

// Nine thick curves from the origin, each segment 3 pixels higher; curve k
// moves right by j / k - k / 5 at step j. The last segment's start stays in
// (cw, cv) for the next frame.
TEST_F(Figures, GrowthCurveFan) {
  const Lines lines = run_value(33, 2, false);
  const auto segments = args_of(lines, "line ");
  ASSERT_EQ(segments.size(), 33u + 9 * 140);
  int last_cw = 0;
  for (int k = 1; k <= 9; ++k) {
    int x = 0;
    for (int j = 0; j <= 139; ++j) {
      const int before = x;
      x += j / k - k / 5;
      EXPECT_EQ(segments[static_cast<std::size_t>(33 + 140 * (k - 1) + j)],
                (Args{x + 30, 439 - 3 * j, before + 30, 441 - 3 * j}))
          << "curve " << k << " step " << j;
      last_cw = before;
    }
  }
  const Lines colours = matching(lines, "setcolor ");
  EXPECT_EQ(colours, (Lines{"setcolor 15", "setcolor 1", "setcolor 2", "setcolor 3", "setcolor 4", "setcolor 5",
                            "setcolor 6", "setcolor 7", "setcolor 8", "setcolor 9"}));
  EXPECT_EQ(count_prefix(lines, "delay 50"), 9);
  EXPECT_EQ(lines.back(), "setlinestyle 0 1 1");
  EXPECT_EQ(std::vector<int>({f.cw, f.cv}), std::vector<int>({last_cw, -278}));
}

// The needle spins once (120 needles), then rocks 0 -> 45 -> -45 -> 45 ->
// -45 -> 0 in colours 6 to 10; it ends erased, the ring stays whole, and
// the line style is solid and normal again.
TEST_F(Figures, GaugeNeedleSwing) {
  const unsigned seed = 21;
  const Lines lines = run_value(34, seed, false);
  Draws d(seed);
  const int cx = d(200) + 205, cz = d(130) + 50;

  const Lines colours = matching(lines, "setcolor ");
  ASSERT_EQ(colours.size(), 1u + 2 * 480);
  std::map<std::string, int> needles;
  for (std::size_t n = 1; n < colours.size(); n += 2) {
    ++needles[colours[n]];
    EXPECT_EQ(colours[n + 1], "setcolor 0");
  }
  EXPECT_EQ(needles, (std::map<std::string, int>{
                         {"setcolor 6", 120 + 45}, {"setcolor 7", 90}, {"setcolor 8", 90}, {"setcolor 9", 90},
                         {"setcolor 10", 45}}));
  // Level needles: the first of the spin and the rock's returns through 0,
  // at its steps 90, 180, 270 and 360.
  const std::string level = "line " + num(cx - cz) + " 205 " + num(cx + cz) + " 205";
  const auto needle_lines = matching(lines, "line ");
  ASSERT_EQ(needle_lines.size(), 960u);
  std::vector<int> level_at;
  for (std::size_t n = 0; n < needle_lines.size(); n += 2)
    if (needle_lines[n] == level) level_at.push_back(static_cast<int>(n / 2));
  EXPECT_EQ(level_at, (std::vector<int>{0, 120 + 89, 120 + 179, 120 + 269, 120 + 359}));
  EXPECT_EQ(lines.back(), "setlinestyle 0 1 1");
  EXPECT_EQ(std::vector<int>({f.r, f.c}), std::vector<int>({1, 9}));
  EXPECT_EQ(double(f.bx), 0.0);

  // The picture: the ring alone, as if drawn on a clear screen.
  Surface ring;
  ring.setlinestyle(0, 1, 3);
  ring.setcolor(6);
  ring.circle(cx, 205, cz + 3);
  EXPECT_EQ(count_pixels(screen(), 6), count_pixels(ring, 6));
  EXPECT_EQ(count_pixels(screen()), count_pixels(ring));
}

}  // namespace
}  // namespace talvenik::testing
