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
          const long long dx = (x_major ? dm : dn) * (x_major ? sm : sn);
          const long long dy = (x_major ? dn : dm) * (x_major ? sn : sm);
          const long long x1 = 320 - dx / 2, y1 = 240 - dy / 2;
          // The clip box cuts both ends at odd steps (a far line's ends are off the screen anyway).
          const int reach_x = static_cast<int>(std::min<long long>(std::llabs(dx), 600));
          const int reach_y = static_cast<int>(std::min<long long>(std::llabs(dy), 440));
          const int left = cut ? 320 - reach_x * 2 / 5 - 1 : 0, top = cut ? 240 - reach_y * 2 / 5 - 1 : 0;
          const int right = cut ? 320 + reach_x / 3 + 1 : 639, bottom = cut ? 240 + reach_y / 3 + 1 : 479;
          SCOPED_TRACE(std::to_string(pattern) + ": " + std::to_string(dx) + "," + std::to_string(dy) +
                       (cut ? " cut" : ""));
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

// A thick line is the line and its two neighbours across the major axis,
// pixels and damage alike, whether all three are inside the clip or the
// clip's edge cuts one neighbour, two of them, or all three; solid and
// patterned, in every direction, short and long.
TEST(SurfaceLines, ThickLineIsItsThreeThinLines) {
  struct Ends {
    int x1, y1, x2, y2;
  };
  const Ends lines[] = {{100, 100, 300, 101}, {100, 100, 130, 115}, {100, 100, 110, 110}, {100, 100, 101, 160},
                        {100, 100, 120, 180}, {100, 100, 100, 100}, {100, 100, 107, 100}, {100, 100, 100, 300}};
  // Viewports whose left or top edge runs along the line's first end, one
  // or two pixels off it, or far from it.
  const int edges[] = {40, 99, 100, 101, 102};
  for (unsigned pattern : {0xFFFFu, 0xCCCCu, 0x0001u})
    for (const Ends& e : lines)
      for (int flip = 0; flip < 4; ++flip)
        for (int edge : edges) {
          // Mirrored about (200, 200) across x, y or both, so the line runs every way.
          const auto fx = [&](int x) { return flip & 1 ? 400 - x : x; };
          const auto fy = [&](int y) { return flip & 2 ? 400 - y : y; };
          const int x1 = fx(e.x1), y1 = fy(e.y1), x2 = fx(e.x2), y2 = fy(e.y2);
          const int left = flip & 1 ? 0 : edge, top = flip & 2 ? 0 : edge;
          const int right = flip & 1 ? 400 - edge : 639, bottom = flip & 2 ? 400 - edge : 479;
          SCOPED_TRACE(std::to_string(pattern) + " (" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" +
                       std::to_string(x2) + "," + std::to_string(y2) + ") edge " + std::to_string(edge));
          Surface thick, thin;
          for (Surface* s : {&thick, &thin}) {
            s->setviewport(left, top, right, bottom, 1);
            s->damage.clear();
          }
          thick.setlinestyle(4, pattern, 3);
          thick.line(x1 - left, y1 - top, x2 - left, y2 - top);
          thin.setlinestyle(4, pattern, 1);
          const bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
          for (int w : {0, -1, 1}) {
            const int ox = x_major ? 0 : w, oy = x_major ? w : 0;
            thin.line(x1 + ox - left, y1 + oy - top, x2 + ox - left, y2 + oy - top);
          }
          EXPECT_TRUE(thick.pixels == thin.pixels);
          EXPECT_EQ(thick.damage, thin.damage);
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

// A thin rectangle is its four sides drawn as lines, top, right, bottom,
// left, pixels and damage alike: corners given in either order, a single
// row, column or point, inside the clip, on its edges and cut by it, solid
// and patterned (each side's pattern starts at its own first corner).
TEST(SurfaceLines, ThinRectangleIsItsFourSides) {
  const int boxes[][4] = {{10, 10, 25, 18}, {25, 18, 10, 10}, {10, 18, 25, 10}, {10, 10, 10, 30}, {10, 10, 40, 10},
                          {12, 12, 12, 12}, {0, 0, 99, 59},   {-5, 20, 30, 70},  {95, -3, 120, 40}, {13, 14, 14, 15}};
  for (unsigned pattern : {0xFFFFu, 0xCCCCu})
    for (int thickness : {1, 2})
      for (const auto& box : boxes) {
        const int l = box[0], t = box[1], r = box[2], b = box[3];
        SCOPED_TRACE(std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b) +
                     " pattern " + std::to_string(pattern) + " thickness " + std::to_string(thickness));
        Surface rect, sides;
        for (Surface* s : {&rect, &sides}) {
          s->setviewport(0, 0, 99, 59, 1);
          s->setlinestyle(4, pattern, thickness);
          s->setcolor(9);
          s->damage.clear();
        }
        rect.rectangle(l, t, r, b);
        sides.line(l, t, r, t);
        sides.line(r, t, r, b);
        sides.line(r, b, l, b);
        sides.line(l, b, l, t);
        EXPECT_TRUE(rect.pixels == sides.pixels);
        EXPECT_EQ(rect.damage, sides.damage);
      }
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
