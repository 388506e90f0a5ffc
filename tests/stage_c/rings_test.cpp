// The rays and rings of stage C step by step against their draws: the ray
// flash with its stars and triangles, the thirteen pulsing or growing rings,
// and the burst cloud that leaves cw and cv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

using Rings = StageCTest;

// Each ray: its colour, the ray, the star at (cx, k), 5 ms, the triangle at
// (cy, k), the ray again in black.
TEST_F(Rings, RayStarFlashDrawsAHundredRaysDownTheScreen) {
  const unsigned seed = 17;
  const Lines lines = run_value(21, seed, false);
  ASSERT_EQ(lines.size(), 2u + 100 * 18);
  EXPECT_EQ(lines.front(), "setlinestyle 0 1 3");
  EXPECT_EQ(lines.back(), "setlinestyle 0 1 1");
  Draws d(seed);
  for (int n = 0; n < 100; ++n) {
    const int k = 4 * n, cx = d(450) + 20, cy = d(450) + 120, c = d(15);
    const std::string ray = "line 300 250 " + num(cx) + " " + num(k + 30);
    const auto at = [&](int i) { return lines[static_cast<std::size_t>(1 + 18 * n + i)]; };
    SCOPED_TRACE("ray " + num(n));
    EXPECT_EQ(at(0), "setcolor " + num(c + 1));
    EXPECT_EQ(at(1), ray);
    EXPECT_EQ(at(2), "line " + num(cx + 30) + " " + num(k + 20) + " " + num(cx + 33) + " " + num(k + 27));
    EXPECT_EQ(at(12), "delay 5");
    EXPECT_EQ(at(13), "line " + num(cy + 40) + " " + num(k + 25) + " " + num(cy + 46) + " " + num(k + 33));
    EXPECT_EQ(at(16), "setcolor 0");
    EXPECT_EQ(at(17), ray);
  }
  EXPECT_EQ(f.k, 400);
}

struct RingSet {
  int value;
  int step;     // growth per step
  bool erased;  // drawn and erased at every step
};

// Thirteen rings from (x, y, radius) draws, growing until the radius is 150
// or more and then starting again at 10.
TEST_F(Rings, ThirteenRingsGrowAndStartAgain) {
  for (const RingSet set : {RingSet{22, 3, true}, RingSet{26, 1, false}}) {
    for (unsigned seed : {2u, 30u}) {
      SCOPED_TRACE("value " + num(set.value) + ", seed " + num(seed));
      SetUp();
      const Lines lines = run_value(set.value, seed, false);
      Draws d(seed);
      std::vector<Args> rings;
      for (int n = 0; n < 13; ++n) {
        const long x = d(450) + 100, y = d(250) + 100, r = d(200);
        rings.push_back({x, y, r});
      }
      Lines expected;
      for (int k = 0; k < 120; ++k) {
        for (Args& r : rings) r[2] = r[2] < 150 ? r[2] + set.step : 10;
        for (int n = 0; n < 13; ++n) {
          expected.push_back("setcolor " + num(n + 1));
          expected.push_back("circle " + num(rings[n][0]) + " " + num(rings[n][1]) + " " + num(rings[n][2]));
        }
        if (!set.erased) continue;
        expected.push_back("setcolor 0");
        for (const Args& r : rings) expected.push_back("circle " + num(r[0]) + " " + num(r[1]) + " " + num(r[2]));
      }
      EXPECT_EQ(lines, expected);
      for (int n = 0; n < 13; ++n) EXPECT_EQ(f.var[3 * n + 2], rings[n][2]);
    }
  }
}

// The 21 particles start at one point, jitter by random(cw) each step and
// end in var[0..41]; the spread cw and the start's cv stay for the next frame.
TEST_F(Rings, RingBurstCloudJittersTwentyOneParticles) {
  for (unsigned seed : {4u, 11u, 500u}) {
    SCOPED_TRACE("seed " + num(seed));
    SetUp();
    const Lines lines = run_value(23, seed, false);
    Draws d(seed);
    const int cz = d(400) - 200, cv = d(200) - 100, cw = d(37) + 3;
    std::vector<long> x(21, cz + 300), y(21, cv + 250);
    ASSERT_EQ(lines.size(), 100u * (42 + 1 + 1 + 21));
    for (int k = 0; k < 100; ++k) {
      for (int s = 0; s < 21; ++s) {
        x[s] += d(cw) + 1 - cw / 2;
        y[s] += d(cw) - cw / 2;
      }
      const auto at = [&](int i) { return lines[static_cast<std::size_t>(65 * k + i)]; };
      for (int s = 0; s < 21; ++s) {
        const std::string ring = "circle " + num(x[s]) + " " + num(y[s]) + " 5";
        ASSERT_EQ(at(2 * s), "setcolor " + num(2 * s + 1)) << "step " << k;
        ASSERT_EQ(at(2 * s + 1), ring) << "step " << k;
        ASSERT_EQ(at(44 + s), ring) << "step " << k;
      }
      EXPECT_EQ(at(42), "delay 10");
      EXPECT_EQ(at(43), "setcolor 0");
    }
    EXPECT_EQ(std::vector<int>({f.cw, f.cv, f.cz}), std::vector<int>({cw, cv, cz}));
    EXPECT_EQ(std::vector<int>({f.var[40], f.var[41]}), std::vector<int>({static_cast<int>(x[20]), static_cast<int>(y[20])}));
  }
}

}  // namespace
}  // namespace talvenik::testing
