// Fill patterns, flood fill and polygon fill.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <random>
#include <vector>

#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"
#include "support/pixels.h"

namespace talvenik {
namespace {

using testing::count_pixels;
using testing::pixels_match;

Surface boxed() {
  Surface s;
  s.rectangle(0, 0, 6, 4);
  return s;
}

TEST(SurfaceFloodfill, FillsUpToTheBorder) {
  Surface s = boxed();
  s.putpixel(2, 2, 4);  // other colours inside are painted over
  s.putpixel(4, 1, 2);  // and so is the fill colour itself
  s.setfillstyle(1, 2);
  s.floodfill(3, 2, 15);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    fffffff.
    f22222f.
    f22222f.
    f22222f.
    fffffff.
    ........)"));
}

TEST(SurfaceFloodfill, LeaksThroughAGapAndStopsAtTheClip) {
  Surface s = boxed();
  s.putpixel(6, 2, 0);  // a gap in the right side
  s.setfillstyle(1, 3);
  s.floodfill(3, 2, 15);
  EXPECT_EQ(count_pixels(s, 3), kScreenWidth * kScreenHeight - count_pixels(s, 15));

  Surface v;
  v.setviewport(100, 100, 149, 119, 1);
  v.setfillstyle(1, 5);
  v.floodfill(10, 10, 15);
  EXPECT_EQ(count_pixels(v, 5), 50 * 20);
  EXPECT_EQ(v.getpixel(-1, 0), 0u);
}

TEST(SurfaceFloodfill, RefusesSeedsOnTheBorderOrOutside) {
  Surface s = boxed();
  s.setfillstyle(1, 2);
  s.floodfill(0, 0, 15);
  s.floodfill(-1, 2, 15);
  s.floodfill(3, INT_MAX, 15);
  EXPECT_EQ(count_pixels(s, 2), 0);
}

// The border colour in the pattern must neither stop nor restart the fill.
TEST(SurfaceFloodfill, PatternHoldingTheBorderColourTerminates) {
  Surface solid = boxed();
  solid.setfillstyle(1, 15);
  solid.floodfill(3, 2, 15);
  EXPECT_EQ(count_pixels(solid, 15), 7 * 5);

  Surface hatch = boxed();
  hatch.setfillstyle(7, 15);
  hatch.floodfill(3, 2, 15);
  hatch.floodfill(3, 2, 15);  // again: now the hatch lines split the inside
  EXPECT_TRUE(pixels_match(hatch, 0, 0, R"(
    fffffff
    f...f.f
    f...f.f
    f...f.f
    fffffff)"));
}

// A serpentine corridor that needs many seeds: everything reachable is filled.
TEST(SurfaceFloodfill, FollowsAWindingRegion) {
  Surface s;
  for (int x = 1; x < kScreenWidth; x += 2) {
    if ((x / 2) % 2 == 0)
      s.line(x, 0, x, kScreenHeight - 2);
    else
      s.line(x, 1, x, kScreenHeight - 1);
  }
  s.setfillstyle(1, 6);
  s.floodfill(0, 0, 15);
  EXPECT_EQ(count_pixels(s, 6), kScreenWidth * kScreenHeight - count_pixels(s, 15));
}

// The fill, pixel by pixel: every pixel reachable from the seed through its
// four neighbours without crossing the border colour, inside the clip,
// painted afterwards in the fill pattern.
Frame reference_fill(const Surface& s, int x, int y, int border) {
  Frame out = s.pixels;
  const Viewport& v = s.viewport;
  const int x0 = v.clip ? v.left : 0, y0 = v.clip ? v.top : 0;
  const int x1 = v.clip ? v.right : kScreenWidth - 1, y1 = v.clip ? v.bottom : kScreenHeight - 1;
  x += v.left;
  y += v.top;
  const auto at = [](int px, int py) { return static_cast<std::size_t>(py * kScreenWidth + px); };
  if (x < x0 || x > x1 || y < y0 || y > y1 || s.pixels[at(x, y)] == to_pixel(border)) return out;
  std::vector<bool> reached(s.pixels.size());
  std::deque<std::pair<int, int>> queue{{x, y}};
  reached[at(x, y)] = true;
  while (!queue.empty()) {
    const auto [px, py] = queue.front();
    queue.pop_front();
    const int pattern = s.fill_settings.pattern;
    const bool on = pattern == 1 || (pattern > 1 && (raster::fill_patterns()[static_cast<std::size_t>(pattern)]
                                                                            [static_cast<std::size_t>(py & 7)] &
                                                    (0x80 >> (px & 7))));
    out[at(px, py)] = to_pixel(on ? s.fill_settings.color : 0);
    for (const auto& [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
      if (nx < x0 || nx > x1 || ny < y0 || ny > y1 || reached[at(nx, ny)] || s.pixels[at(nx, ny)] == to_pixel(border))
        continue;
      reached[at(nx, ny)] = true;
      queue.emplace_back(nx, ny);
    }
  }
  return out;
}

// Random pictures (noise of three colours, or shapes in the border colour),
// random viewports, seeds and patterns: the fill paints exactly the pixels
// the reference does.
TEST(SurfaceFloodfill, PaintsExactlyTheReachablePixels) {
  std::mt19937 rng(7);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int picture = 0; picture < 24; ++picture) {
    Surface s;
    const int border = pick(16);
    if (picture % 2 == 0) {
      const int density = 25 + pick(30);  // percent of border pixels
      for (auto& p : s.pixels)
        p = to_pixel(pick(100) < density ? border : (border + 1 + pick(2)) % 16);
    } else {
      s.setcolor(border);
      for (int i = 0; i < 40; ++i) {
        s.line(pick(700) - 30, pick(540) - 30, pick(700) - 30, pick(540) - 30);
        s.circle(pick(640), pick(480), pick(120));
      }
    }
    if (pick(2)) s.setviewport(pick(200), pick(200), 300 + pick(340), 250 + pick(230), pick(2));
    for (int fill = 0; fill < 4; ++fill) {
      s.setfillstyle(pick(12), pick(16));
      const int x = pick(400) - 20, y = pick(300) - 20;
      const Frame want = reference_fill(s, x, y, border);
      s.floodfill(x, y, border);
      ASSERT_TRUE(s.pixels == want) << "picture " << picture << ", fill " << fill << " at " << x << "," << y;
    }
  }
}

// Regions whose runs end at the frame's first and last pixels, at a
// clipping viewport's sides, around holes, or far from the seed (rows are
// searched a word of 8 pixels at a time, and a word near those ends is cut
// short): each is filled exactly as the pixel-by-pixel fill does, and the
// damage is the bounds of the reached pixels.
TEST(SurfaceFloodfill, RegionsAtTheEndsOfRowsAndAroundHoles) {
  struct Case {
    const char* name;
    void (*draw)(Surface&);  // the border (colour 15) and the viewport
    int x, y;                // the seed, viewport-relative
    Damage reached;
  };
  const Case cases[] = {
      {"one pixel in the frame's first corner", [](Surface& s) { s.putpixel(1, 0, 15); s.putpixel(0, 1, 15); }, 0, 0,
       {0, 0, 0, 0}},
      {"one pixel in the frame's last corner",
       [](Surface& s) { s.putpixel(638, 479, 15); s.putpixel(639, 478, 15); }, 639, 479, {639, 479, 639, 479}},
      {"a short run at the frame's start", [](Surface& s) { s.line(0, 1, 5, 1); s.putpixel(5, 0, 15); }, 3, 0,
       {0, 0, 4, 0}},
      {"a short run at the frame's end",
       [](Surface& s) { s.line(633, 479, 633, 476); s.line(633, 476, 639, 476); }, 636, 479, {634, 477, 639, 479}},
      {"a one-pixel-high region along the top row",
       [](Surface& s) { s.line(0, 1, 639, 1); }, 320, 0, {0, 0, 639, 0}},
      {"a one-pixel-wide region down the last column",
       [](Surface& s) { s.line(638, 0, 638, 479); }, 639, 240, {639, 0, 639, 479}},
      {"a region cut by a viewport's sides",
       [](Surface& s) { s.rectangle(1, 1, 100, 30); s.setviewport(5, 4, 37, 26, 1); }, 10, 10, {5, 4, 37, 26}},
      {"a viewport a pixel wide",
       [](Surface& s) { s.setviewport(203, 10, 203, 50, 1); }, 0, 20, {203, 10, 203, 50}},
      {"a ring around a hole",
       [](Surface& s) { s.rectangle(10, 10, 30, 30); s.rectangle(15, 15, 25, 25); }, 12, 12, {11, 11, 29, 29}},
      {"two columns that part and meet again, twice",
       [](Surface& s) {
         s.rectangle(40, 40, 80, 90);
         s.rectangle(50, 50, 70, 60);
         s.rectangle(45, 70, 75, 80);
       }, 60, 45, {41, 41, 79, 89}},
      {"a disc, wider and narrower row by row", [](Surface& s) { s.circle(300, 200, 9); }, 300, 192,
       {292, 192, 308, 208}},
      {"a region that widens on both sides below the seed's row",
       [](Surface& s) {
         s.line(100, 99, 110, 99);
         s.line(90, 100, 100, 100);
         s.line(110, 100, 120, 100);
         s.line(90, 100, 90, 110);
         s.line(120, 100, 120, 110);
         s.line(90, 110, 120, 110);
       }, 105, 100, {91, 100, 119, 109}},
      {"long rows, searched far from the seed",
       [](Surface& s) {
         s.rectangle(20, 300, 600, 340);
         s.line(500, 301, 500, 320);
         s.line(60, 321, 60, 339);
       }, 580, 305, {21, 301, 599, 339}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (const int style : {1, 4, 9}) {
      Surface s;
      k.draw(s);
      s.setfillstyle(style, 15);  // the pattern holds the border colour
      const Frame want = reference_fill(s, k.x, k.y, 15);
      s.damage.clear();
      s.floodfill(k.x, k.y, 15);
      EXPECT_TRUE(s.pixels == want) << "style " << style;
      EXPECT_EQ(s.damage, k.reached) << "style " << style;
    }
  }
}

TEST(SurfaceFills, PatternsAreAnchoredToTheScreen) {
  Surface t;
  t.setfillstyle(2, 4);  // lines: two rows on, two off
  t.rectangle(0, 0, 9, 7);
  t.floodfill(4, 3, 15);
  EXPECT_TRUE(pixels_match(t, 0, 0, R"(
    ffffffffff
    f44444444f
    f........f
    f........f
    f44444444f
    f44444444f
    f........f
    ffffffffff)"));

  Surface e;
  e.setfillstyle(0, 9);  // empty: the background colour, erasing
  e.setcolor(1);
  e.rectangle(0, 0, 3, 3);
  e.putpixel(1, 1, 7);
  e.floodfill(1, 2, 1);
  EXPECT_EQ(e.getpixel(1, 1), 0u);
}

TEST(SurfaceFillpoly, FillsThenOutlines) {
  Surface s;
  s.setfillstyle(1, 2);
  const int triangle[] = {0, 0, 6, 0, 0, 6};
  s.fillpoly(3, triangle);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    fffffff
    f2222f.
    f222f..
    f22f...
    f2f....
    ff.....
    f......)"));
}

TEST(SurfaceFillpoly, ConcaveShapesFillEachSpan) {
  Surface s;
  s.setfillstyle(1, 2);
  s.setcolor(1);
  const int u[] = {0, 0, 2, 0, 2, 3, 5, 3, 5, 0, 7, 0, 7, 5, 0, 5};
  s.fillpoly(8, u);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    111..111
    121..121
    121..121
    12111121
    12222221
    11111111)"));
}

// The fill alone (the outline's line pattern draws nothing) where edges
// end and begin on the same row, cross each other, or end at a vertex
// inside the polygon's rows: the crossings carried from row to row must
// lose each edge after its last row and take each new one at its first.
TEST(SurfaceFillpoly, RowsWhereEdgesEndBeginAndCross) {
  struct Case {
    const char* name;
    std::vector<int> points;
    const char* art;
  };
  const Case cases[] = {
      {"a notch in the left side", {0, 0, 8, 0, 8, 8, 0, 8, 4, 4}, R"(
        222222222..
        .22222222..
        ..2222222..
        ...222222..
        ....22222..
        ...222222..
        ..2222222..
        .22222222..
        ...........)"},
      {"a bow-tie", {0, 0, 9, 7, 9, 0, 0, 7}, R"(
        2........2.
        22......22.
        222....222.
        2222..2222.
        2222..2222.
        222....222.
        22......22.
        ...........)"},
      {"an arrow, its head's edges ending where the shaft's begin", {4, 0, 9, 5, 6, 5, 6, 9, 2, 9, 2, 5, 0, 5}, R"(
        ....2......
        ....22.....
        ...2222....
        ..222222...
        .22222222..
        ..22222....
        ..22222....
        ..22222....
        ..22222....
        ...........)"},
  };
  for (const Case& k : cases) {
    Surface s;
    s.setlinestyle(4, 0, 1);
    s.setfillstyle(1, 2);
    s.fillpoly(static_cast<int>(k.points.size() / 2), k.points.data());
    EXPECT_TRUE(pixels_match(s, 0, 0, k.art)) << k.name;
  }
}

TEST(SurfaceFillpoly, FarCoordinatesAndDegenerateInput) {
  Surface s;
  s.setfillstyle(1, 3);
  s.setcolor(3);
  const int huge[] = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MIN / 2, 0, INT_MAX / 2};
  s.fillpoly(3, huge);
  EXPECT_EQ(count_pixels(s, 3), kScreenWidth * kScreenHeight);

  Surface d;
  const int two[] = {0, 0, 5, 0};
  d.fillpoly(2, two);  // a line, both ways
  EXPECT_EQ(count_pixels(d), 6);
  d.fillpoly(0, two);
  d.fillpoly(-3, two);
  d.fillpoly(3, nullptr);
  EXPECT_EQ(count_pixels(d), 6);
}

}  // namespace
}  // namespace talvenik
