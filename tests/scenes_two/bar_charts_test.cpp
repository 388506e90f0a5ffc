// The bar charts' fills: each up_down bar is solid up to its sloped top,
// and up_plot's staircase has every second bar filled, none leaking.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes_two/lib_two_fixture.h"

namespace talvenik::testing {
namespace {

using BarCharts = LibTwoTest;

TEST_F(BarCharts, UpDownFillsEveryBarUpToItsTopAndNoHigher) {
  const unsigned seed = 4;
  Draws d(seed);
  const int c1 = d(12);
  run(seed, [&] { two.up_down(); });
  const unsigned outline = unsigned(c1 + 1), fill = unsigned(c1 + 3);
  int top = 150;  // the left top of bar 1
  for (int j = 1; j <= 19; j++) {
    const int right_top = d(300);
    // Up the middle of the bar: fill from the base line to the top line,
    // then the top line, then nothing.
    const int x = 30 * j + 15;
    int y = 440;
    while (y >= 0 && pixel(x, y) == fill) y--;
    const int top_y = y;
    while (y >= 0 && pixel(x, y) == outline) y--;
    EXPECT_LE(top_y, std::max(top, right_top) + 100) << "bar " << j;
    EXPECT_GE(top_y, std::min(top, right_top) + 100) << "bar " << j;
    EXPECT_LT(y, top_y) << "bar " << j;
    for (; y >= 0; y--) ASSERT_EQ(pixel(x, y), 0u) << "bar " << j << " y " << y;
    EXPECT_EQ(pixel(30 * j + 1, 440), fill);
    top = right_top;
  }
}

TEST_F(BarCharts, UpPlotFillsEverySecondBarOfItsStaircaseWithLines) {
  const unsigned seed = 6;
  Draws d(seed);
  const int c1 = d(14);
  run(seed, [&] { two.up_plot(); });
  const unsigned fill = unsigned(c1 + 2) % 16;
  int c3 = 30, c6 = 2;
  for (int j = 1; j <= 19; j++) {
    const int highest = 441 - c3;  // the right top, never below the left one
    int inside = 0, above = 0;
    for (int x = 30 * j + 1; x < 30 * j + 30; x++)
      for (int y = 0; y < 441; y++)
        if (pixel(x, y) == fill) (y >= highest ? inside : above)++;
    EXPECT_EQ(above, 0) << "bar " << j;
    if (j % 2 == 0) {
      EXPECT_GT(inside, 30) << "bar " << j;
    } else {
      EXPECT_EQ(inside, 0) << "bar " << j;
    }
    c6 = d(30);
    c3 += c6;
  }
}

}  // namespace
}  // namespace talvenik::testing
