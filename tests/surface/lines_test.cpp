// Lines: their pixels, styles, thickness, exact clipping and the shapes
// made of lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/raster/surface.h"
#include "support/pixels.h"

namespace talvenik {
namespace {

using testing::count_pixels;
using testing::pixels_match;

struct LineCase {
  const char* name;
  int style;
  unsigned pattern;
  int thickness;
  int x1, y1, x2, y2;
  const char* art;  // the block from (0, 0)
};

TEST(SurfaceLines, Fixtures) {
  const LineCase cases[] = {
      {"shallow, halves round away from the start", 0, 0, 1, 1, 1, 7, 3, R"(
        .........
        .ff......
        ...fff...
        ......ff.
        .........)"},
      {"steep, drawn upwards", 0, 0, 1, 2, 4, 1, 1, R"(
        ....
        .f..
        .f..
        ..f.
        ..f.)"},
      {"single point", 0, 0, 1, 2, 2, 2, 2, R"(
        ....
        ....
        ..f.
        ....)"},
      {"dotted", 1, 0, 1, 0, 1, 9, 1, R"(
        ..........
        ff..ff..ff
        ..........)"},
      {"user pattern starts at bit 15", 4, 0x5A00, 1, 0, 0, 9, 0, R"(
        .f.ff.f...)"},
      {"thick horizontal is three rows", 0, 0, 3, 1, 2, 5, 2, R"(
        .......
        .fffff.
        .fffff.
        .fffff.
        .......)"},
      {"thick steep is three columns", 0, 0, 3, 2, 1, 2, 3, R"(
        .....
        .fff.
        .fff.
        .fff.
        .....)"},
      {"thick dashed keeps the pattern", 3, 0, 3, 0, 1, 11, 1, R"(
        fffff...ffff
        fffff...ffff
        fffff...ffff)"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s;
    s.setlinestyle(c.style, c.pattern, c.thickness);
    s.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(pixels_match(s, 0, 0, c.art));
  }
}

// Pixel i of a line lies i steps along its major axis and round(i * dn / dm)
// across it, halves rounding away from the start, whichever way the line
// runs: long runs and short, in all eight directions, whole or cut by the
// viewport (a cut line starts its walk part way along).
TEST(SurfaceLines, EveryDirectionKeepsTheRoundingRule) {
  const int slopes[][2] = {{300, 1}, {301, 2}, {250, 3}, {200, 99}, {200, 100}, {200, 101}, {160, 7}, {90, 89}, {64, 64}};
  for (const auto& slope : slopes)
    for (int octant = 0; octant < 8; ++octant)
      for (bool cut : {false, true}) {
        const bool x_major = octant < 4;
        const int dm = slope[0], dn = slope[1];
        const int sm = octant & 1 ? -1 : 1, sn = octant & 2 ? -1 : 1;
        const int dx = (x_major ? dm : dn) * (x_major ? sm : sn), dy = (x_major ? dn : dm) * (x_major ? sn : sm);
        const int x1 = 320 - dx / 2, y1 = 240 - dy / 2;
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy) + (cut ? " cut" : ""));
        Surface s;
        if (cut) s.setviewport(0, 0, 320 + dx / 5, 240 + dy / 7, 1);  // cuts the far end off at an odd step
        s.line(x1, y1, x1 + dx, y1 + dy);
        Surface want;
        for (int i = 0; i <= dm; ++i) {
          const int minor = (2 * i * dn + dm) / (2 * dm);
          const int x = x1 + (x_major ? sm * i : sn * minor), y = y1 + (x_major ? sn * minor : sm * i);
          if (!cut || (x <= 320 + dx / 5 && y <= 240 + dy / 7)) want.pixels[y * kScreenWidth + x] = to_pixel(15);
        }
        EXPECT_EQ(count_pixels(s), count_pixels(want));
        EXPECT_TRUE(s.pixels == want.pixels);
      }
}

// Step i of a patterned line is drawn when bit 15 - (i & 15) of the pattern
// is on, counted from the line's first end: whatever the slope and the
// direction, and wherever the clip cuts it (both ends cut here, so the walk
// starts part way through the pattern), also for lines far longer than the
// screen whose visible part starts hundreds of thousands of steps along.
TEST(SurfaceLines, PatternPhaseCountsFromTheFirstEnd) {
  const unsigned patterns[] = {0x0001, 0x8000, 0xCCCC, 0xF8F8, 0xFC78, 0x5A3C};
  const long long slopes[][2] = {{300, 1}, {301, 150}, {250, 249}, {37, 5}, {20, 7}, {200001, 2}, {150001, 150000}};
  for (unsigned pattern : patterns)
    for (const auto& slope : slopes)
      for (int octant = 0; octant < 8; ++octant)
        for (bool cut : {false, true}) {
          const bool x_major = octant < 4;
          const long long dm = slope[0], dn = slope[1];
          const int sm = octant & 1 ? -1 : 1, sn = octant & 2 ? -1 : 1;
          const long long dx = (x_major ? dm : dn) * (x_major ? sm : sn), dy = (x_major ? dn : dm) * (x_major ? sn : sm);
          const long long x1 = 320 - dx / 2, y1 = 240 - dy / 2;
          // The clip box cuts both ends at odd steps (a far line's ends are off the screen anyway).
          const long long reach_x = std::min<long long>(std::llabs(dx), 600), reach_y = std::min<long long>(std::llabs(dy), 440);
          const int left = cut ? static_cast<int>(320 - reach_x * 2 / 5 - 1) : 0, top = cut ? static_cast<int>(240 - reach_y * 2 / 5 - 1) : 0;
          const int right = cut ? static_cast<int>(320 + reach_x / 3 + 1) : 639, bottom = cut ? static_cast<int>(240 + reach_y / 3 + 1) : 479;
          SCOPED_TRACE(std::to_string(pattern) + ": " + std::to_string(dx) + "," + std::to_string(dy) + (cut ? " cut" : ""));
          Surface s;
          s.setviewport(left, top, right, bottom, 1);
          s.setlinestyle(4, pattern, 1);
          s.line(static_cast<int>(x1 - left), static_cast<int>(y1 - top), static_cast<int>(x1 + dx - left),
                 static_cast<int>(y1 + dy - top));
          Surface want;
          for (long long i = 0; i <= dm; ++i) {
            if (!((pattern >> (15 - (i & 15))) & 1)) continue;
            const long long minor = (2 * i * dn + dm) / (2 * dm);
            const long long x = x1 + (x_major ? sm * i : sn * minor), y = y1 + (x_major ? sn * minor : sm * i);
            if (x >= left && x <= right && y >= top && y <= bottom) want.pixels[y * kScreenWidth + x] = to_pixel(15);
          }
          EXPECT_GT(count_pixels(want), 0);
          EXPECT_TRUE(s.pixels == want.pixels);
        }
}

TEST(SurfaceLines, ThicknessTwoDrawsOnePixelWide) {
  Surface s;
  s.setlinestyle(0, 0, 2);
  s.line(0, 5, 99, 5);
  EXPECT_EQ(count_pixels(s), 100);
}

TEST(SurfaceLines, FarCoordinatesAreExact) {
  Surface s;
  s.line(-2000000000, -2000000000, 2000000000, 2000000000);  // the diagonal through (0, 0)
  EXPECT_EQ(count_pixels(s), kScreenHeight);
  for (int i = 0; i < kScreenHeight; ++i) EXPECT_EQ(s.getpixel(i, i), 15u) << i;

  Surface row;
  row.line(INT_MIN, 7, INT_MAX, 7);
  EXPECT_EQ(count_pixels(row), kScreenWidth);

  // Slope 1/2 through (0, 0): the step pattern must be the same as for a short line.
  Surface far, near;
  far.line(-2000000000, -1000000000, 2000000000, 1000000000);
  near.line(-640, -320, 640, 320);
  EXPECT_EQ(far.pixels, near.pixels);
}

TEST(SurfaceLines, LinerelDrawsAndMoves) {
  Surface s;
  s.moveto(2, 1);
  s.linerel(3, 0);
  s.linerel(0, 2);
  EXPECT_EQ(s.cp_x, 5);
  EXPECT_EQ(s.cp_y, 3);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    .......
    ..ffff.
    .....f.
    .....f.
    .......)"));
  s.moveto(10, 10);
  s.line(0, 0, 3, 3);  // line leaves the position alone
  EXPECT_EQ(s.cp_x, 10);
}

TEST(SurfaceLines, ThickRectangleHasSquareCorners) {
  Surface s;
  s.setlinestyle(0, 0, 3);
  s.rectangle(2, 2, 8, 8);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    ...........
    .fffffffff.
    .fffffffff.
    .fffffffff.
    .fff...fff.
    .fff...fff.
    .fff...fff.
    .fffffffff.
    .fffffffff.
    .fffffffff.
    ...........)"));
}

TEST(SurfaceLines, RectangleAndDrawpoly) {
  Surface s;
  s.setcolor(2);
  s.rectangle(1, 1, 4, 3);
  const int points[] = {7, 1, 9, 1, 9, 3};  // not closed
  s.setcolor(4);
  s.drawpoly(3, points);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    ...........
    .2222..444.
    .2..2....4.
    .2222....4.
    ...........)"));
  s.drawpoly(0, points);
  s.drawpoly(1, points);
  s.drawpoly(5, nullptr);
  EXPECT_EQ(count_pixels(s, 4), 5);
}

}  // namespace
}  // namespace talvenik
