// Stage A's rays and arcs: the ray fan, the ray burst, the jagged orbits
// with the point they start from, and the elliptic arcs.
#include <cmath>

#include "stage_a/stage_a_fixture.h"
#include "support/polar.h"

namespace talvenik::testing {
namespace {

using Rays = StageATest;

// The cosine and sine of z / 57 as the frame stores them: single floats.
float stored_cos(double z) { return static_cast<float>(std::cos(z / 57.0)); }
float stored_sin(double z) { return static_cast<float>(std::sin(z / 57.0)); }

// A "line X1 Y1 X2 Y2" from a ray's end to the fixed point (to_x, to_y).
void expect_ray_to(const std::string& line, int cx, int cz, double z, long to_x, long to_y) {
  ASSERT_TRUE(line.starts_with("line ")) << line;
  const Args a = args(line);
  EXPECT_TRUE(at_polar(double(a[0]), double(a[1]), cx + 205, 205, cz, z / 57.0));  // the ray's end
  EXPECT_EQ((Args{a[2], a[3]}), (Args{to_x, to_y})) << line;
}

// A sweep from 360 down to 4 leaves the angle one step below 4, and the
// cosine and sine of 4 / 57 rounded to floats.
void expect_last_angle(const FrameState& f, double step) {
  EXPECT_EQ(double(f.z), 4.0 - step);
  EXPECT_EQ(double(f.dx), double(stored_cos(4.0)));
  EXPECT_EQ(double(f.fy), double(stored_sin(4.0)));
  EXPECT_NE(double(f.dx), std::cos(4.0 / 57.0)) << "stored as a float, not a double";
}

TEST_F(Rays, RayFanSweepsOnceAroundItsCircleToTheMarker) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + num(seed));
    Draws d = frame(seed);
    const int cx = d(200), cz = d(130) + 50, cv = d(580) + 30;
    const Lines lines = entry(65);
    ASSERT_EQ(lines.size(), 2u + 357 * 3);
    EXPECT_EQ(slice(lines, 0, 2), (Lines{"setcolor 15", "circle " + num(cv) + " 250 10"}));
    for (int z = 360; z >= 4; z--) {
      const std::size_t at = 2 + 3 * static_cast<std::size_t>(360 - z);
      SCOPED_TRACE("z " + num(z));
      EXPECT_EQ(lines[at], "setcolor " + num(d(15) + 1));
      expect_ray_to(lines[at + 1], cx, cz, z, cv, 250);
      EXPECT_EQ(lines[at + 2], "delay 2");
    }
    expect_last_angle(f, 1.0);
  }
}

TEST_F(Rays, RayBurstDrawsEachRayFromANewDistanceInOneColour) {
  Draws d = frame(4);
  const int cx = d(200), cv = d(580) + 30, c = d(15);
  const Lines lines = entry(66);
  ASSERT_EQ(lines.size(), 1u + 357 * 2);
  EXPECT_EQ(lines[0], "setcolor " + num(c + 1));
  for (int z = 360; z >= 4; z--) {
    const int cz = d(130) + 100;
    const std::size_t at = 1 + 2 * static_cast<std::size_t>(360 - z);
    SCOPED_TRACE("z " + num(z));
    expect_ray_to(lines[at], cx, cz, z, 300, 250);
    EXPECT_EQ(lines[at + 1], "delay 2");
  }
  EXPECT_EQ(f.cv, cv);
  expect_last_angle(f, 1.0);
}

// Five closed curves of 179 segments each, drawn as one chain: the first
// segment ends at the point (cw, cv) the entry found.
TEST_F(Rays, JaggedOrbitsChainFromThePointTheyFind) {
  for (const unsigned seed : {1u, 5u}) {
    SCOPED_TRACE("seed " + num(seed));
    Draws d = frame(seed);
    f.cw = 617, f.cv = -4;
    const int cx = d(200);
    const Lines lines = entry(67);
    ASSERT_EQ(lines.size(), 5u * (1 + 179));
    Args last{617, -4};
    std::size_t at = 0;
    for (int j = 0; j <= 4; j++) {
      ASSERT_EQ(lines[at++], "setcolor " + num(d(15) + 1));
      const int r = d(100) + 20;
      for (int z = 360; z > 3; z -= 2) {
        SCOPED_TRACE("curve " + num(j) + " z " + num(z));
        const std::string& segment = lines[at++];
        expect_ray_to(segment, cx, d(r) + 100, z, last[0], last[1]);
        last = {args(segment)[0], args(segment)[1]};
      }
    }
    EXPECT_EQ((Args{f.cw, f.cv}), last);
    EXPECT_EQ(f.j, 5);
    expect_last_angle(f, 2.0);
  }
}

// random(10) picks the width: thick for 0..4, normal for 5..9; 5 sets both.
TEST_F(Rays, EllipseArcsPickTheirWidthAndEndNormal) {
  const unsigned seed = frame_seed_where([](Draws& d) {
    bool five = false, thick = false;
    for (int n = 0; n < 30; n++) {
      d(15);
      const int cv = d(10);
      five |= cv == 5, thick |= cv < 5;
      d.skip(4);
    }
    return five && thick;
  });
  Draws d = frame(seed);
  const Lines lines = entry(73);
  std::size_t at = 0;
  for (int n = 0; n < 30; n++) {
    Lines want{"setcolor " + num(d(15) + 1)};
    const int cv = d(10);
    if (cv <= 5) want.push_back("setlinestyle 0 1 3");
    if (cv >= 5) want.push_back("setlinestyle 0 1 1");
    const int cx = d(240), cy = d(240), cz = d(180) + 10, cw = d(180) + 10;
    want.push_back("ellipse 300 250 " + num(cx) + " " + num(cx + cy) + " " + num(cz) + " " + num(cw));
    want.push_back("delay 20");
    ASSERT_EQ(slice(lines, at, want.size()), want) << "arc " << n;
    at += want.size();
  }
  EXPECT_EQ(slice(lines, at, 1), Lines{"setlinestyle 0 1 1"});
  EXPECT_EQ(at + 1, lines.size());
}

}  // namespace
}  // namespace talvenik::testing
