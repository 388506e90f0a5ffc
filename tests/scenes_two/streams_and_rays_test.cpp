// The dot streams' shared slots, the number of wiggle_star's rays and
// line_blast's line styles and counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes_two/lib_two_fixture.h"

namespace talvenik::testing {
namespace {

using Streams = LibTwoTest;

// circuit_board keeps the x of dot (5, j) where dot (0, j) keeps its y, and
// the y of dot (5, j) where dot (0, j + 1) keeps its x: in every step of
// both phases the dots drawn agree on the shared values.
TEST_F(Streams, CircuitBoardDotsOfTheOuterColumnsMoveEachOther) {
  std::vector<Args> dots;
  for (const Args& a : args_of(run(2, [&] { two.circuit_board(); }), "circle "))
    if (a[2] == 5) dots.push_back(a);
  ASSERT_EQ(dots.size(), 2u * 250 * 18);
  // Dot (k, j) is drawn 3k + j - 1 in each step's eighteen.
  const auto dot = [&](std::size_t step, int k, int j) { return dots[18 * step + 3 * k + j - 1]; };
  for (std::size_t step = 0; step < 500; step++) {
    for (int j = 1; j <= 3; j++) ASSERT_EQ(dot(step, 5, j)[0], dot(step, 0, j)[1]) << "step " << step;
    for (int j = 1; j <= 2; j++) ASSERT_EQ(dot(step, 5, j)[1], dot(step, 0, j + 1)[0]) << "step " << step;
  }
  EXPECT_EQ(two.r2, 250);
}

struct StarCase {
  int r2;    // random(25) + 3
  int rays;  // one per even j2 below r2
};

class WiggleStar : public LibTwoTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(WiggleStar, DrawsOneRayPerEvenSlotBelowR2) {
  const StarCase& s = GetParam();
  const unsigned seed = seed_where([&](Draws& d) {
    d.skip(3);
    return d(25) + 3 == s.r2;
  });
  const Lines lines = run(seed, [&] { two.wiggle_star(); });
  ASSERT_EQ(two.r2, s.r2);
  EXPECT_EQ(count_prefix(lines, "line "), 50 * 3 * s.rays);
  EXPECT_EQ(matching(lines, "delay "), Lines(50, "delay 20"));
  const std::size_t first_delay = find_line(lines, "delay ");
  EXPECT_EQ(count_prefix(Lines(lines.begin(), lines.begin() + first_delay), "line "), s.rays);
  for (int slot = 2 * s.rays; slot < 46; slot++) EXPECT_EQ(two.var2[slot], 0) << slot;
  EXPECT_EQ(two.j2, 2 * s.rays);
}

INSTANTIATE_TEST_SUITE_P(Counts, WiggleStar,
                         ::testing::Values(StarCase{3, 2}, StarCase{4, 2}, StarCase{5, 3}, StarCase{27, 14}),
                         [](const auto& row) { return "r2_" + std::to_string(row.param.r2); });

struct BlastCase {
  int c5;               // random(6)
  std::string style;    // the style it sets; empty: the caller's stays
  int lines;
};

class LineBlast : public LibTwoTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(LineBlast, SetsItsStyleAndDrawsItsCountOfLinesUnderTheCaptions) {
  const BlastCase& b = GetParam();
  const unsigned seed = seed_where([&](Draws& d) { return d(6) == b.c5; });
  const Lines lines = run(seed, [&] { two.line_blast(); });
  EXPECT_EQ(matching(lines, "setlinestyle "), b.style.empty() ? Lines{} : Lines{b.style});
  EXPECT_EQ(count_prefix(lines, "line "), b.lines);
  EXPECT_EQ(count_prefix(lines, "setcolor "), b.lines + 2);
  EXPECT_EQ(texts(lines), (Lines{"Seeking Normalized Coorelation", "Seeking Normalized Coorelation",
                                 "Correlation Not Found: Memory Overload"}));
  EXPECT_EQ(two.c6, b.lines);
}

INSTANTIATE_TEST_SUITE_P(Styles, LineBlast,
                         ::testing::Values(BlastCase{0, "", 5000}, BlastCase{1, "setlinestyle 2 1 3", 1000},
                                           BlastCase{2, "setlinestyle 1 1 1", 5000},
                                           BlastCase{3, "setlinestyle 3 1 1", 5000},
                                           BlastCase{4, "setlinestyle 0 1 3", 1000},
                                           BlastCase{5, "setlinestyle 4 1 3", 2000}),
                         [](const auto& row) { return "c5_" + std::to_string(row.param.c5); });

}  // namespace
}  // namespace talvenik::testing
