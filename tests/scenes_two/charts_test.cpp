// Charts and marks: the spread ir_graph takes over from earlier routines,
// the viewport polar_coord asks for in vain, and the counter's high counts.
#include <gtest/gtest.h>

#include <set>

#include "scenes_two/lib_two_fixture.h"
#include "support/pixels.h"

namespace talvenik::testing {
namespace {

using Charts = LibTwoTest;

// The first step of the first trace: c4 as the last routine left it, +100
// when the two draws agree, -30, then clamped to 10..499 (in 16 bits: from
// -32768 the -30 wraps to 32738) before it divides.
TEST_F(Charts, IrGraphClampsTheSpreadItFindsBeforeItsFirstDivision) {
  struct Case {
    Int left;   // c4 from the routine before (med_chart leaves 60, counter_lines up to 579)
    bool agree; // the step's two random(5) draws are equal
    int divisor;
  };
  const Case cases[] = {
      {60, false, 30},   {60, true, 130},    {579, false, 400},   {579, true, 400},
      {0, false, 10},    {0, true, 70},      {INT16_MIN, false, 400}, {INT16_MIN, true, 10},
      {INT16_MAX, false, 400}, {INT16_MAX, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << (c.agree ? " agreeing" : " differing"));
    two = SceneTwo{};
    two.c4 = c.left;
    const unsigned seed = seed_where([&](Draws& d) {
      d.skip(3);  // r2, c1, c1
      return (d(5) == d(5)) == c.agree;
    });
    Draws d(seed);
    d.skip(5);
    const int first = d(c.divisor) + 50;
    const Lines lines = run(seed, [&] { two.ir_graph(); });
    const auto trace = args_of(lines, "line ");
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[1], (Args{30, 150, 31, first}));
  }
}

// The viewport reaches beyond the screen, so it is refused: what follows
// still draws on the whole screen, at its own coordinates.
TEST_F(Charts, PolarCoordLeavesTheViewportWhole) {
  run(1, [&] { two.polar_coord(); });
  const Viewport v = screen().viewport;
  EXPECT_EQ((std::vector<int>{v.left, v.top, v.right, v.bottom}), (std::vector<int>{0, 0, 639, 479}));
  putpixel(2, 1, 14);
  EXPECT_TRUE(pixels_match(screen(), 0, 0, R"(
    ....
    ..e.
  )"));
}

// From c2 = 898 or 899 the counts reach four digits, up to 997; each count is
// drawn in colour j2, so the fifty counts show the eight colours of c2's
// parity, and the last one is erased.
TEST_F(Charts, CounterLinesCountsToFourDigitsInTheColoursOfItsParity) {
  for (const int start : {898, 899}) {
    SCOPED_TRACE(start);
    two = SceneTwo{};
    const unsigned seed = seed_where([&](Draws& d) {
      d.skip(2);  // c1, c4
      return d(900) == start;
    });
    const Lines lines = run(seed, [&] { two.counter_lines(240, 190); });
    const Lines counts = texts(lines);
    ASSERT_EQ(counts.size(), 100u);
    EXPECT_EQ(counts[0], std::to_string(start));
    EXPECT_EQ(counts[98], std::to_string(start + 98));
    EXPECT_EQ(counts[99], counts[98]);
    std::set<long> colours;
    const auto set = args_of(lines, "setcolor ");
    for (std::size_t n = 1; n < set.size(); n += 2) {
      EXPECT_EQ(set[n + 1][0], 0);  // the erase
      colours.insert(set[n][0] % 16);
    }
    EXPECT_EQ(colours.size(), 8u);
    for (const long c : colours) EXPECT_EQ(c % 2, start % 2);
    EXPECT_EQ(lines.back(), "outtext \"" + std::to_string(start + 98) + "\"");
    EXPECT_EQ(matching(lines, "setcolor ").back(), "setcolor 0");
  }
}

}  // namespace
}  // namespace talvenik::testing
