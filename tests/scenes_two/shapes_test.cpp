// Shapes and walks: the cross links of crazy_shape, the 16-bit target of
// three_circles, and the dots of paint_dots that leave over an edge.
#include <gtest/gtest.h>

#include "scenes_two/lib_two_fixture.h"

namespace talvenik::testing {
namespace {

using Shapes = LibTwoTest;

// The eight links run from outline points 0..7 to points c2 + 4 on, all
// shifted down by c3: with c2 = 5 to points 9..16, with c2 = 0 to 4..11.
TEST_F(Shapes, CrazyShapeLinksItsFirstEightPointsC2PlusFourOn) {
  struct Case {
    int c2;
    Args first, last;  // links 0 and 7, before the shift
  };
  const Case cases[] = {
      {5, {250, 100, 467, 345}, {345, 301, 400, 53}},
      {0, {250, 100, 201, 145}, {345, 301, 501, 290}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c2);
    two = SceneTwo{};
    const unsigned seed = seed_where([&](Draws& d) {
      d.skip(5);  // points 20 and 21, c1
      return d(6) == c.c2;
    });
    Draws d(seed);
    d.skip(6);
    const int shift = d(150);
    const auto lines = args_of(run(seed, [&] { two.crazy_shape(); }), "line ");
    ASSERT_EQ(lines.size(), 30u);
    const auto shifted = [&](Args a) {
      a[1] += shift;
      a[3] += shift;
      return a;
    };
    EXPECT_EQ(lines[22], shifted(c.first));
    EXPECT_EQ(lines[29], shifted(c.last));
    EXPECT_EQ(Args(lines[21].begin() + 2, lines[21].end()), (Args{250, 100 + shift}));  // the tail ends at point 22
  }
}

// The target's height is (y + y2) / 2 of 16-bit ints: the sum wraps first.
TEST_F(Shapes, ThreeCirclesHalvesTheWrappedSum) {
  const Lines lines = run(1, [&] { two.three_circles(0, INT16_MAX, 0, INT16_MAX); });
  const auto target = matching(lines, "circle 300 ");
  ASSERT_GE(target.size(), 2u);
  EXPECT_EQ(Lines(target.end() - 2, target.end()), (Lines{"circle 300 -1 100", "circle 300 -1 110"}));
}

// A dot that reaches the top or left edge (x or y 0 or less) is pushed a
// further 300 left and 250 up at every step after, so it never comes back:
// its 32-bit coordinates only move away.
TEST_F(Shapes, PaintDotsThatLeaveOverAnEdgeNeverComeBack) {
  const auto plots = args_of(run(5, [&] { two.paint_dots(); }), "putpixel ");
  ASSERT_EQ(plots.size(), 80000u);
  for (int phase = 0; phase < 2; ++phase) {
    int gone = 0;
    for (int dot = 0; dot < 100; ++dot) {
      bool out = false;
      const Args* last = nullptr;
      for (int step = 0; step < 400; ++step) {
        const Args& p = plots[static_cast<std::size_t>((400 * phase + step) * 100 + dot)];
        if (out) {
          ASSERT_LE(p[0], (*last)[0] - 296) << "dot " << dot << " step " << step;
          ASSERT_LE(p[1], (*last)[1] - 247) << "dot " << dot << " step " << step;
        }
        out = out || p[0] <= 0 || p[1] <= 0;
        last = &p;
      }
      gone += out;
    }
    EXPECT_GT(gone, 0) << "phase " << phase;
  }
}

}  // namespace
}  // namespace talvenik::testing
