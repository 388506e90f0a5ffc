// Circle and line fields with patterned fills, concentration polygons, the
// bar graph and the trend arrows.
#include <gtest/gtest.h>

#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Charts = LibOneTest;

TEST_F(Charts, AbsCirclesFramesTheFieldAndFloodsItsGapsInThreePasses) {
  const unsigned seed = 51;
  Draws d(seed);
  const int cx = d(500), cy = d(380), cw = d(100);
  const Lines lines = run(seed, [&] { one.abs_circles(); });

  EXPECT_EQ(lines.front(), "rectangle 30 30 580 441");
  const auto circles = args_of(lines, "circle ");
  ASSERT_EQ(circles.size(), 59u);
  EXPECT_EQ(circles[0], (Args{cx + 50, cy + 50, cw}));
  // Pass p: patterns 2..10 in colours pattern + 2, + 3, + 4, flooded
  // up to light grey from y offsets 50, 100, 180.
  const Lines styles = matching(lines, "setfillstyle ");
  const auto fills = args_of(lines, "floodfill ");
  ASSERT_EQ(fills.size(), 27u);
  const int y_offset[] = {50, 100, 180};
  for (int p = 0; p < 3; p++)
    for (int j = 2; j <= 10; j++) {
      const int i = 9 * p + j - 2;
      EXPECT_EQ(styles[i], "setfillstyle " + num(j) + " " + num(j + p + 2));
      EXPECT_EQ(fills[i][2], 7);
      EXPECT_GE(fills[i][0], 100);
      EXPECT_LT(fills[i][0], 400);
      EXPECT_GE(fills[i][1], y_offset[p]);
      EXPECT_LT(fills[i][1], y_offset[p] + 250);
    }
  // Exactly, from the draws after the 59 circles' three each: x then y.
  d.skip(3 * 58);
  for (int i = 0; i < 27; i++) {
    const long x = d(300) + 100, y = d(250) + y_offset[i / 9];
    EXPECT_EQ(fills[i], (Args{x, y, 7})) << "fill " << i;
  }
  EXPECT_EQ(one.j, 11);
}

TEST_F(Charts, AbsStraightCrossesTheFieldEdgeToEdgeThenFillsTenPatterns) {
  const unsigned seed = 52;
  const Lines lines = run(seed, [&] { one.abs_straight(); });
  EXPECT_EQ(lines.front(), "rectangle 30 30 580 441");
  const auto segments = args_of(lines, "line ");
  ASSERT_EQ(segments.size(), 20u);
  // Which edges each group joins: x1, y1, x2, y2 fixed where not -1.
  struct Group {
    int first, count;
    Args fixed;
  };
  for (const Group& g : {Group{0, 7, {30, -1, 580, -1}}, Group{7, 7, {-1, 30, -1, 441}},
                         Group{14, 3, {30, -1, -1, 30}}, Group{17, 3, {580, -1, -1, 441}}})
    for (int i = g.first; i < g.first + g.count; i++) {
      for (int f = 0; f < 4; f++) {
        if (g.fixed[f] >= 0) {
          EXPECT_EQ(segments[i][f], g.fixed[f]) << "line " << i;
        }
        EXPECT_GE(segments[i][f], 30);
        EXPECT_LE(segments[i][f], 580);
      }
    }
  const auto fills = args_of(lines, "floodfill ");
  const auto styles = args_of(lines, "setfillstyle ");
  ASSERT_EQ(fills.size(), 10u);
  for (int j = 1; j <= 10; j++) {
    EXPECT_EQ(styles[j - 1][0], j);
    EXPECT_GE(styles[j - 1][1], 1);
    EXPECT_LE(styles[j - 1][1], 15);
    EXPECT_EQ(fills[j - 1][2], 7);
  }
  // Exactly, from the draws: which draw goes to which end of which line.
  Draws d(seed);
  for (int i = 0; i < 20; i++) {
    const bool top_to_bottom = i >= 7 && i < 14;
    const int range_a = i < 7 ? 411 : 550, range_b = top_to_bottom ? 550 : 411;
    const long a = d(range_a) + 30, b = d(range_b) + 30;
    const Args expected = i < 7 ? Args{30, a, 580, b} : i < 14 ? Args{a, 30, b, 441}
                        : i < 17 ? Args{30, b, a, 30} : Args{580, b, a, 441};
    EXPECT_EQ(segments[i], expected) << "line " << i;
  }
  for (int j = 1; j <= 10; j++) {
    const long x = d(550) + 30, y = d(411) + 30, c = d(15);
    EXPECT_EQ(styles[j - 1], (Args{j, c + 1}));
    EXPECT_EQ(fills[j - 1], (Args{x, y, 7}));
  }
  EXPECT_EQ(one.j, 11);
}

TEST_F(Charts, HighConcFillsTenSolidThenTenPatternedPentagonsInTheCallersOutline) {
  const unsigned seed = 53;
  Draws d(seed);
  d.skip(5);
  const int c = d(15);
  const Lines lines = run(seed, [&] { one.high_conc(); });

  EXPECT_EQ(lines.front(), "settextstyle 1 0 1");
  const Lines polys = matching(lines, "fillpoly ");
  ASSERT_EQ(polys.size(), 20u);
  EXPECT_EQ(lines[1], "setfillstyle 1 " + num(c + 1));
  // Their places come from the draws (the golden pins them); every one is a
  // pentagon within the screen's width, between y = -50 and y = 508.
  for (const std::string& p : polys) {
    const Args a = args(p);
    ASSERT_EQ(a.size(), 11u) << p;
    EXPECT_EQ(a[0], 5) << p;
    for (std::size_t v = 1; v < a.size(); v += 2) {
      EXPECT_TRUE(a[v] >= 0 && a[v] <= 639) << p;
      EXPECT_TRUE(a[v + 1] >= -50 && a[v + 1] <= 508) << p;
    }
  }
  const auto styles = args_of(lines, "setfillstyle ");
  for (int j = 0; j < 10; j++) {
    EXPECT_EQ(styles[j][0], 1);
    EXPECT_EQ(styles[10 + j][0], j + 2);
  }
  // The only colour set is the title's, after the last polygon, in its colour.
  EXPECT_EQ(matching(lines, "setcolor "), Lines{"setcolor " + num(styles.back()[1])});
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
            (Lines{"setcolor " + num(styles.back()[1]), "moveto 40 4", "outtext \"Mapping High Concentration Areas\""}));
}

TEST_F(Charts, BarGraphHangsColumnsOfRandomHeightUnderTheLine) {
  // A seed where some column draws a height of 0 or 1 and stays empty.
  const unsigned seed = seed_where([](Draws& d) {
    bool empty = false;
    for (int j = 0; j < 18; j++) {
      d(15);
      empty |= d(16) <= 1;
    }
    return empty;
  });
  const Lines lines = run(seed, [&] { one.bar_graph(); });
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"setcolor 8", "line 30 30 580 30"}));
  EXPECT_EQ(count_prefix(lines, "delay 10"), 18);

  Draws d(seed);
  std::size_t at = 2;
  for (int j = 1; j <= 18; j++) {
    const int c = d(15), cx = d(16);
    ASSERT_EQ(lines[at], "setcolor " + num(c + 1));
    ASSERT_EQ(lines[at + 1], "delay 10");
    at += 2;
    for (int k = 1; k < cx; k++) {
      EXPECT_EQ(args(lines[at]), (Args{30 * j + 10, 30 * k, 30 * j + 20, 30 * k + 10}));
      EXPECT_EQ(lines[at + 1], "setfillstyle 1 " + num(c + 2));
      EXPECT_EQ(args(lines[at + 2]), (Args{30 * j + 15, 30 * k + 5, c + 1}));
      at += 3;
    }
  }
  EXPECT_EQ(Lines(lines.begin() + at, lines.end()),
            (Lines{"setcolor 14", "moveto 240 445", "outtext \"Output Response Vs. Detected Variable\""}));
  EXPECT_EQ(one.j, 19);
}

TEST_F(Charts, TrendLineDrawsThirteenThickArrowsAndCaptionsInTheLastColour) {
  const unsigned seed = 54;
  const Lines lines = run(seed, [&] { one.trend_line(); });
  EXPECT_EQ(lines.front(), "setlinestyle 0 1 3");
  const auto segments = args_of(lines, "line ");
  ASSERT_EQ(segments.size(), 39u);

  // Five up, two right, two down, four slanted; the shaft's far end relative to (cx, cy).
  // The two head strokes' ends too, relative to (cx, cy).
  struct Kind {
    int count, height, sx, sy, h1x, h1y, h2x, h2y;
  };
  Draws d(seed);
  int arrow = 0, c = 0;
  for (const Kind& kind : {Kind{5, 400, 40, 40, 30, 10, 50, 10}, Kind{2, 300, 0, 0, 30, -10, 30, 10},
                           Kind{2, 300, 40, -40, 30, -10, 50, -10}, Kind{4, 300, 10, 30, 30, 0, 40, 10}})
    for (int n = 0; n < kind.count; n++, arrow++) {
      c = d(15);
      const int cx = d(500), cy = d(kind.height);
      for (int s = 0; s < 3; s++) EXPECT_EQ((Args{segments[3 * arrow + s][0], segments[3 * arrow + s][1]}), (Args{cx + 40, cy}));
      EXPECT_EQ((Args{segments[3 * arrow][2], segments[3 * arrow][3]}), (Args{cx + kind.sx, cy + kind.sy})) << arrow;
      EXPECT_EQ((Args{segments[3 * arrow + 1][2], segments[3 * arrow + 1][3]}), (Args{cx + kind.h1x, cy + kind.h1y})) << arrow;
      EXPECT_EQ((Args{segments[3 * arrow + 2][2], segments[3 * arrow + 2][3]}), (Args{cx + kind.h2x, cy + kind.h2y})) << arrow;
    }
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"setlinestyle 0 1 1", "moveto 100 450", "outtext \"Trend Analysis\""}));
  EXPECT_EQ(matching(lines, "setcolor ").back(), "setcolor " + num(c + 1));
}

}  // namespace
}  // namespace talvenik::testing
