// Circles, arcs, ellipses, pie slices and filled ellipses.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "platform/runtime/classic.h"
#include "platform/raster/surface.h"
#include "support/pixels.h"

namespace talvenik {
namespace {

using testing::count_pixels;
using testing::pixels_match;

std::string box_text(const Damage& d) {
  return std::to_string(d.x0) + "," + std::to_string(d.y0) + " .. " + std::to_string(d.x1) + "," +
         std::to_string(d.y1);
}

// Where the pixel (x, y) lies against the sweep start..end (degrees, 0 <=
// start <= end < start + 360) about (cx, cy): clearly inside, clearly
// outside, or too near an end to say.
enum class SweepSide { inside, outside, near };
SweepSide sweep_side(int x, int y, int cx, int cy, int start, int end) {
  constexpr double kPi = 3.14159265358979323846, kClear = 1e-6;  // degrees
  const double deg = std::atan2(static_cast<double>(cy - y), static_cast<double>(x - cx)) * 180 / kPi;
  const double from_start = std::fmod(deg - start + 720, 360), span = end - start;
  if (from_start > kClear && from_start < span - kClear) return SweepSide::inside;
  if (from_start > span + kClear && from_start < 360 - kClear) return SweepSide::outside;
  return SweepSide::near;
}

TEST(SurfaceCurves, CircleFixtures) {
  struct Case {
    int radius;
    const char* art;  // centred in the block
  };
  const Case cases[] = {
      {0, R"(
        ...
        .f.
        ...)"},
      {1, R"(
        ...
        .f.
        f.f
        .f.)"},
      {3, R"(
        ..fff..
        .f...f.
        f.....f
        f.....f
        f.....f
        .f...f.
        ..fff..)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    Surface s;
    s.circle(10, 10, c.radius);
    const int half = c.radius == 0 ? 1 : c.radius;
    EXPECT_TRUE(pixels_match(s, 10 - half, 10 - half - (c.radius == 1 ? 1 : 0), c.art));
  }
}

// Small whole circles are drawn from their radius's kept pixels, inside
// the clip or cut by it, thick ones inside the clip from those or their
// steps, and arcs from their circle's pixels by angle or by the walk: for
// every radius to well past those kept, thin and thick, whole, cut a row
// short of its bottom or of its top, down to its bottom or top row alone,
// or wholly off the clip, a circle must be exactly its upper and lower
// halves drawn as arcs, in its pixels and in its damage.
TEST(SurfaceCurves, WholeCirclesAreTheirTwoHalfArcs) {
  constexpr int kCx = 320, kCy = 240;
  for (int r = 0; r <= 230; ++r) {
    // The clip's rows: the screen's, all above the circle's bottom, all
    // below its top, its bottom row and below, its top row and above, and
    // rows below it.
    const struct {
      int top, bottom;
    } clips[] = {{0, kScreenHeight - 1},      {0, kCy + r - 1},           {kCy - r + 1, kScreenHeight - 1},
                 {kCy + r, kScreenHeight - 1}, {0, kCy - r},              {kCy + r + 1, kScreenHeight - 1}};
    for (const int thickness : {1, 3}) {
      for (const auto& clip : clips) {
        SCOPED_TRACE("radius " + std::to_string(r) + ", thickness " + std::to_string(thickness) + ", rows " +
                     std::to_string(clip.top) + ".." + std::to_string(clip.bottom));
        const auto drawn = [&](auto draw) {
          Surface s;
          s.setcolor(9);
          s.setlinestyle(SOLID_LINE, 0, thickness);
          s.setviewport(0, clip.top, kScreenWidth - 1, clip.bottom, 1);
          s.damage.clear();
          draw(s, kCy - clip.top);
          return s;
        };
        const Surface whole = drawn([&](Surface& s, int cy) { s.circle(kCx, cy, r); });
        const Surface halves = drawn([&](Surface& s, int cy) {
          s.arc(kCx, cy, 0, 180, r);
          s.arc(kCx, cy, 180, 360, r);
        });
        ASSERT_TRUE(whole.pixels == halves.pixels);
        EXPECT_EQ(whole.damage, halves.damage) << box_text(whole.damage) << " is not " << box_text(halves.damage);
      }
    }
  }
}

// For every radius, the circle drawn whole must be exactly the circle cut
// a row short of its bottom and the one cut a row short of its top put
// together, in its pixels and in its damage (each cut one's damage its
// pixels' box).
TEST(SurfaceCurves, WholeCirclesAreTheirClippedHalves) {
  constexpr int kCx = 320, kCy = 240;
  for (int r = 1; r <= 230; ++r) {
    SCOPED_TRACE(r);
    Surface whole;
    whole.setcolor(9);
    whole.damage.clear();
    whole.circle(kCx, kCy, r);
    // The clips: all rows above the circle's bottom, all rows below its top.
    const struct {
      int top, bottom;
    } cuts[] = {{0, kCy + r - 1}, {kCy - r + 1, kScreenHeight - 1}};
    Damage both;
    for (const auto& cut : cuts) {
      Surface part;
      part.setcolor(9);
      part.setviewport(0, cut.top, kScreenWidth - 1, cut.bottom, 1);
      part.damage.clear();
      part.circle(kCx, kCy - cut.top, r);
      Frame expected{};
      Damage box;
      for (int y = cut.top; y <= cut.bottom; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
          const Pixel p = whole.pixels[y * kScreenWidth + x];
          expected[y * kScreenWidth + x] = p;
          if (colour_of(p) != 0) box.add(x, y);
        }
      ASSERT_TRUE(part.pixels == expected) << "rows " << cut.top << ".." << cut.bottom;
      EXPECT_EQ(part.damage, box) << "rows " << cut.top << ".." << cut.bottom << ": " << box_text(part.damage);
      both.add(part.damage);
    }
    EXPECT_EQ(whole.damage, both) << box_text(whole.damage) << " is not " << box_text(both);
  }
}

// A fill from the centre stays inside every outline: the by-columns and
// by-rows halves of the curve meet at 45 degrees without a gap (radius 7
// and 14 once left one, and the molecules' fills leaked over the screen).
TEST(SurfaceCurves, OutlinesAreClosedForEveryRadius) {
  for (int rx = 1; rx <= 230; ++rx) {
    for (int ry : {rx, rx / 2 + 1, rx / 3 + 1}) {
      Surface s;
      s.ellipse(320, 240, 0, 360, rx, ry);
      s.setfillstyle(SOLID_FILL, 4);
      s.floodfill(320, 240, 15);
      int leaked = 0;
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
          const double dx = (x - 320) / double(rx + 1), dy = (y - 240) / double(ry + 1);
          if (s.getpixel(x, y) == 4 && dx * dx + dy * dy > 1.0) ++leaked;
        }
      ASSERT_EQ(leaked, 0) << "rx " << rx << " ry " << ry;
    }
  }
}

TEST(SurfaceCurves, EllipseAndFilledEllipse) {
  Surface s;
  s.ellipse(4, 2, 0, 360, 4, 2);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    ..fffff..
    .f.....f.
    f.......f
    .f.....f.
    ..fffff..)"));
  Surface f;
  f.setfillstyle(1, 2);
  f.fillellipse(4, 2, 4, 2);
  EXPECT_TRUE(pixels_match(f, 0, 0, R"(
    ..fffff..
    .f22222f.
    f2222222f
    .f22222f.
    ..fffff..)"));
}

TEST(SurfaceCurves, ArcRunsCounterClockwiseFromThreeOClock) {
  Surface s;
  s.arc(3, 3, 0, 90, 3);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    ...ff..
    .....f.
    ......f
    ......f
    .......
    .......
    .......)"));
}

// The same sweep written four ways must draw the same pixels.
TEST(SurfaceCurves, AngleWrapAndNegativeStart) {
  const auto arc = [](int st, int end) {
    Surface s;
    s.arc(100, 100, st, end, 40);
    return s.pixels;
  };
  const auto through_zero = arc(300, 60);
  EXPECT_EQ(through_zero, arc(-60, 60));
  EXPECT_EQ(through_zero, arc(660, 60));
  Surface parts;
  parts.arc(100, 100, 300, 360, 40);
  parts.arc(100, 100, 0, 60, 40);
  EXPECT_EQ(through_zero, parts.pixels);

  Surface whole;
  whole.circle(100, 100, 40);
  EXPECT_EQ(arc(0, 360), whole.pixels);
  EXPECT_EQ(arc(90, 450), whole.pixels);
  EXPECT_EQ(arc(-720, 0), whole.pixels);
}

// An arc split at any angle is the two arcs drawn one after the other, for
// ends on an axis, a degree or two either side of one, and well inside a
// quarter; circles and ellipses, small, middling and huge, thin and thick,
// centred inside and off the clip.
TEST(SurfaceCurves, ArcSplitAnywhereIsItsTwoParts) {
  struct Sweep {
    int start, split, end;
  };
  const Sweep sweeps[] = {{0, 45, 90},     {89, 90, 91},    {88, 180, 272},  {1, 2, 359},
                          {30, 200, 380},  {-91, -1, 1},    {179, 181, 269}, {268, 270, 272},
                          {10, 11, 12},    {200, 300, 500}, {-30, 0, 300},   {91, 135, 179}};
  struct Curve {
    int x, y, rx, ry;
  };
  const Curve curves[] = {{300, 240, 3, 3},      {300, 240, 17, 17},   {300, 240, 76, 76},    {320, 240, 200, 200},
                          {600, 20, 150, 150},   {300, 240, 90, 40},   {310, 250, 12, 150},   {320, 2000000, 1999800, 1999800},
                          {-5000, 240, 5300, 5300}};
  for (const int thickness : {1, 3})
    for (const Curve& c : curves)
      for (const Sweep& w : sweeps) {
        Surface whole, parts;
        whole.setlinestyle(0, 0, thickness);
        parts.setlinestyle(0, 0, thickness);
        whole.ellipse(c.x, c.y, w.start, w.end, c.rx, c.ry);
        parts.ellipse(c.x, c.y, w.start, w.split, c.rx, c.ry);
        parts.ellipse(c.x, c.y, w.split, w.end, c.rx, c.ry);
        EXPECT_TRUE(whole.pixels == parts.pixels) << "radii " << c.rx << "," << c.ry << " thickness " << thickness
                                                  << " sweep " << w.start << ".." << w.split << ".." << w.end;
        EXPECT_EQ(whole.damage, parts.damage);
      }
}

// An arc's pixels are its circle's whose angle lies in the sweep: every
// pixel of the whole circle clearly inside the sweep is drawn and none
// clearly outside it, for ends in one quarter and in two, a degree or a few
// apart (where the steps near the two ends lie close together), on and
// beside an axis, for radii whose cuts are found by halving a window of
// steps and radii asked pixel by pixel, small ones, those on either side of
// the largest whose pixels are kept and the largest that fits on the
// screen, inside the clip and cut by it; its damage is its pixels' box.
TEST(SurfaceCurves, ArcKeepsExactlyItsSweepOfTheCircle) {
  struct Sweep {
    int start, end;  // 0 <= start <= end < start + 360
  };
  const Sweep sweeps[] = {{10, 11}, {10, 12}, {40, 44}, {44, 46}, {89, 91}, {0, 1},   {359, 361}, {32, 65},
                          {98, 130}, {261, 294}, {1, 359}, {88, 92}, {30, 300}, {200, 203}, {45, 45}};
  struct Circle {
    int x, y, r;
  };
  const Circle circles[] = {{300, 240, 12}, {300, 240, 16},  {300, 240, 17},  {300, 240, 76}, {320, 240, 200},
                            {600, 30, 150}, {320, 240, 64},  {320, 240, 65},  {320, 240, 239}};
  for (const Circle& c : circles)
    for (const Sweep& w : sweeps) {
      Surface circle, arc;
      circle.circle(c.x, c.y, c.r);
      arc.damage.clear();
      arc.arc(c.x, c.y, w.start, w.end, c.r);
      int wrong = 0;
      Damage box;
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
          const std::size_t at = static_cast<std::size_t>(y * kScreenWidth + x);
          const bool drawn = colour_of(arc.pixels[at]) != 0;
          if (drawn) box.add(x, y);
          if (colour_of(circle.pixels[at]) == 0) {
            wrong += drawn;
            continue;
          }
          const SweepSide side = sweep_side(x, y, c.x, c.y, w.start, w.end);
          wrong += (side == SweepSide::inside && !drawn) || (side == SweepSide::outside && drawn);
        }
      EXPECT_EQ(wrong, 0) << "radius " << c.r << " sweep " << w.start << ".." << w.end;
      EXPECT_EQ(arc.damage, box) << "radius " << c.r << " sweep " << w.start << ".." << w.end << ": "
                                 << box_text(arc.damage) << " is not " << box_text(box);
    }
}

// An arc of no span keeps the circle's pixels lying exactly on its
// direction: on an axis its end, on a diagonal the circle's pixel there if
// it has one; the direction given as itself or a turn or two off.
TEST(SurfaceCurves, ArcOfNoSpanIsItsCirclesPixelsOnItsDirection) {
  constexpr int kCx = 320, kCy = 240;
  for (const int r : {5, 40, 64, 65, 76, 239})
    for (int deg = 0; deg < 360; deg += 45)
      for (const int turns : {0, 1, -2}) {
        const int at = deg + 360 * turns;
        SCOPED_TRACE("radius " + std::to_string(r) + " at " + std::to_string(at));
        // The direction's step in whole pixels (screen y down).
        const int ux = deg == 90 || deg == 270 ? 0 : deg < 90 || deg > 270 ? 1 : -1;
        const int uy = deg == 0 || deg == 180 ? 0 : deg < 180 ? -1 : 1;
        Surface circle, arc;
        circle.circle(kCx, kCy, r);
        arc.damage.clear();
        arc.arc(kCx, kCy, at, at, r);
        Frame expected{};
        Damage box;
        for (int k = 1; k <= r; ++k) {
          const int x = kCx + k * ux, y = kCy + k * uy;
          const std::size_t i = static_cast<std::size_t>(y * kScreenWidth + x);
          if (colour_of(circle.pixels[i]) == 0) continue;
          expected[i] = circle.pixels[i];
          box.add(x, y);
        }
        EXPECT_TRUE(arc.pixels == expected);
        EXPECT_EQ(arc.damage, box) << box_text(arc.damage) << " is not " << box_text(box);
      }
}

TEST(SurfaceCurves, PiesliceFillsTheSectorAndOutlinesIt) {
  Surface s;
  s.setfillstyle(1, 2);
  s.pieslice(3, 3, 0, 90, 3);
  EXPECT_TRUE(pixels_match(s, 0, 0, R"(
    ...ff..
    ...f2f.
    ...f22f
    ...ffff
    .......)"));
}

// A slice's fill is the disc's pixels whose angle lies in the sweep: every
// pixel of the filled disc clearly inside the sweep is filled (or drawn
// over by the outline and edges), and no pixel clearly outside it or off
// the disc is filled. Edges level, upright, diagonal and in between; slices
// narrow, wide and through zero; small, middling and huge radii, whole and
// cut by the clip.
TEST(SurfaceCurves, PiesliceFillsExactlyItsSweepOfTheDisc) {
  struct Sweep {
    int start, end;  // 0 <= start < end < start + 360
  };
  const Sweep sweeps[] = {{0, 45},   {45, 90},  {90, 135},  {135, 180}, {180, 270}, {10, 11},   {0, 32},
                          {327, 360}, {30, 300}, {300, 420}, {1, 359},   {0, 180},   {180, 360}, {261, 294}};
  struct Disc {
    int x, y, r;
  };
  const Disc discs[] = {{40, 40, 3}, {300, 240, 17}, {300, 240, 76}, {320, 200, 250}, {320, 60240, 60000}};
  for (const bool clipped : {false, true})
    for (const Disc& d : discs)
      for (const Sweep& w : sweeps) {
        Surface disc, pie;
        for (Surface* s : {&disc, &pie}) {
          if (clipped) s->setviewport(30, 20, 330, 250, 1);
          s->setfillstyle(1, 4);
          s->setcolor(15);
        }
        disc.fillellipse(d.x, d.y, d.r, d.r);
        pie.pieslice(d.x, d.y, w.start, w.end, d.r);
        const int cx = d.x + pie.viewport.left, cy = d.y + pie.viewport.top;
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
          for (int x = 0; x < kScreenWidth; ++x) {
            const unsigned got = colour_of(pie.pixels[static_cast<std::size_t>(y * kScreenWidth + x)]);
            const bool in_disc = colour_of(disc.pixels[static_cast<std::size_t>(y * kScreenWidth + x)]) != 0;
            if (!in_disc || (x == cx && y == cy)) {
              wrong += got == 4;
              continue;
            }
            const SweepSide side = sweep_side(x, y, cx, cy, w.start, w.end);
            wrong += (side == SweepSide::inside && got != 4 && got != 15) || (side == SweepSide::outside && got == 4);
          }
        EXPECT_EQ(wrong, 0) << "radius " << d.r << " sweep " << w.start << ".." << w.end << (clipped ? " clipped" : "");
      }
}

// A pie's slices share their disc's rows, kept from one call to the next:
// slices drawn just after one of another disc (its centre, its radius, or
// the clip of the viewport before not theirs) are the same, pixels and
// damage, as drawn after one of a disc far off that spans every row.
TEST(SurfaceCurves, PiesliceAfterAnotherDiscIsTheSame) {
  struct Before {
    const char* what;
    int x, y, r;
    Viewport viewport;
  };
  const Viewport screen{};
  const Before befores[] = {{"centre ten columns right", 310, 240, 76, screen},
                            {"centre ten rows down", 300, 250, 76, screen},
                            {"radius ten more", 300, 240, 86, screen},
                            {"radius ten less", 300, 240, 66, screen},
                            {"clip cutting the disc's left", 30, 240, 76, {270, 0, 639, 479, true}},
                            {"clip cutting the disc's right", 300, 240, 76, {0, 0, 330, 479, true}},
                            {"clip cutting the disc's top", 300, 40, 76, {0, 200, 639, 479, true}},
                            {"clip cutting the disc's bottom", 300, 240, 76, {0, 0, 639, 280, true}}};
  const auto slices_after = [](const Before* b) {
    Surface before, after;
    before.pieslice(620, 240, 0, 40, 300);
    if (b) {
      before.setviewport(b->viewport.left, b->viewport.top, b->viewport.right, b->viewport.bottom, b->viewport.clip);
      before.pieslice(b->x, b->y, 0, 40, b->r);
    }
    after.setfillstyle(1, 4);
    for (const int start : {0, 40, 90, 200, 300}) after.pieslice(300, 240, start, start + 50, 76);
    return after;
  };
  const Surface alone = slices_after(nullptr);
  for (const Before& b : befores) {
    const Surface after = slices_after(&b);
    EXPECT_TRUE(after.pixels == alone.pixels) << b.what;
    EXPECT_EQ(box_text(after.damage), box_text(alone.damage)) << b.what;
  }
}

TEST(SurfaceCurves, HugeRadiiClipWithoutWalkingTheCurve) {
  Surface s;
  const int r = 1000000000;
  s.circle(320, 240 + r, r);  // its top is flat across the screen at row 240
  EXPECT_EQ(count_pixels(s), kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) EXPECT_EQ(s.getpixel(x, 240), 15u) << x;

  Surface off;
  off.circle(320, 240, INT_MAX);  // wholly outside
  off.ellipse(0, 0, 0, 360, INT_MAX, 1);
  off.arc(INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(count_pixels(off), kScreenWidth);  // the flat ellipse is row 0

  Surface filled;
  filled.setfillstyle(1, 4);
  filled.fillellipse(320, 240, INT_MAX, INT_MAX);  // covers the screen
  EXPECT_EQ(count_pixels(filled, 4), kScreenWidth * kScreenHeight);
  filled.pieslice(320, 240, 0, 90, INT_MAX);
}

TEST(SurfaceCurves, NegativeRadiiDrawNothing) {
  Surface s;
  s.circle(50, 50, -5);
  s.ellipse(50, 50, 0, 360, -5, 5);
  s.fillellipse(50, 50, 5, -5);
  s.pieslice(50, 50, 0, 90, -5);
  EXPECT_EQ(count_pixels(s), 0);
}

TEST(SurfaceCurves, ThickOutlineIsThreePixelsAcross) {
  Surface s;
  s.setlinestyle(0, 0, 3);
  s.circle(50, 50, 10);
  EXPECT_TRUE(pixels_match(s, 58, 50, ".fff."));
  EXPECT_EQ(s.getpixel(50, 50), 0u);

  // An outline just off the clip edge still reaches one pixel in.
  Surface edge;
  edge.setlinestyle(0, 0, 3);
  edge.setviewport(100, 100, 200, 200, 1);
  edge.circle(-11, 50, 10);
  // Rows 47..53 of the outline lie in column -1.
  EXPECT_EQ(count_pixels(edge), 7);
  for (int y = 47; y <= 53; ++y) EXPECT_EQ(edge.getpixel(0, y), 15u) << y;
}

}  // namespace
}  // namespace talvenik
