// Particle sprays: inout_part, spray_can and spray_circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Sprays = LibOneTest;
using Point = std::pair<long, long>;

// The ring positions of each flash (21 rings drawn, a pause, the same 21 in
// black), checking on the way that every flash erases what it drew.
std::vector<std::vector<Point>> flashes(const Lines& lines) {
  const auto circles = args_of(lines, "circle ");
  EXPECT_EQ(circles.size() % 42, 0u);
  std::vector<std::vector<Point>> out;
  for (std::size_t f = 0; f + 42 <= circles.size(); f += 42) {
    std::vector<Point> rings;
    for (std::size_t i = 0; i < 21; ++i) {
      const auto& drawn = circles[f + i];
      EXPECT_EQ(drawn, circles[f + 21 + i]) << "flash " << f / 42 << " ring " << i;
      EXPECT_EQ(drawn[2], 5);
      rings.emplace_back(drawn[0], drawn[1]);
    }
    out.push_back(rings);
  }
  return out;
}

TEST_F(Sprays, InoutPartDrawsTwoHundredFlashesInRingColoursAndLeavesNothing) {
  const unsigned seed = 9;
  const Lines lines = run(seed, [&] { one.inout_part(); });
  const auto f = flashes(lines);
  ASSERT_EQ(f.size(), 200u);
  EXPECT_EQ(count_prefix(lines, "delay 10"), 200);

  // A flash: ring i in colour 2i + 1, the pause, then black.
  const std::size_t first = find_line(lines, "setcolor ");
  for (int i = 0; i < 21; ++i) EXPECT_EQ(lines[first + 2 * i], "setcolor " + num(2 * i + 1));
  EXPECT_EQ(lines[first + 42], "delay 10");
  EXPECT_EQ(lines[first + 43], "setcolor 0");
  EXPECT_EQ(Lines(lines.end() - 22, lines.end() - 21), Lines{"setcolor 0"});

  // The first step moves each ring cz toward the centre from where it was
  // born, unless it arrives and is thrown out.
  Draws draw(seed);
  std::vector<Point> born;
  int cz = 0;
  for (int i = 0; i < 21; ++i) {
    const int x = draw(500) + 20, y = draw(400) + 20;
    cz = draw(10);
    born.emplace_back(x, y);
  }
  for (int i = 0; i < 21; ++i) {
    auto [x, y] = born[i];
    x += x <= 295 ? cz : 0;
    x -= x >= 305 ? cz : 0;
    if (x >= 295 && x <= 305) continue;
    y += y <= 245 ? cz : 0;
    y -= y >= 255 ? cz : 0;
    EXPECT_EQ(f[0][i], Point(x, y)) << "ring " << i;
  }

  // The burst starts at the centre: the low rings fly left, the high ones right.
  EXPECT_LE(f[100][0].first, 274);
  EXPECT_GE(f[100][20].first, 305);
  for (const auto& [x, y] : f[100]) EXPECT_TRUE(y >= 220 && y <= 279) << y;

  EXPECT_EQ(one.k, 100);
  EXPECT_EQ(one.j, 42);
}

// The 21 rings as the routines' rules move them, step by step, with the
// draws of the seed in the order the rules make them.
struct Rings {
  Draws draw;
  std::vector<Point> at = std::vector<Point>(21);

  // Born anywhere in (20..519, 20..419); the last ring's speed draw is the
  // speed of all.
  int born_anywhere() {
    int cz = 0;
    for (auto& [x, y] : at) {
      x = draw(500) + 20;
      y = draw(400) + 20;
      cz = draw(10);
    }
    return cz;
  }
  void inflow(int cz) {
    for (auto& [x, y] : at) {
      if (x <= 295) x += cz;
      if (x >= 305) x -= cz;
      if (295 <= x && x <= 305) {
        x = draw(500) + 20;
        y = draw(400) + 20;
      }
      if (y <= 245) y += cz;
      if (y >= 255) y -= cz;
    }
  }
  void born_at_centre() {
    for (auto& [x, y] : at) {
      x = draw(20) + 290;
      y = draw(20) + 240;
    }
  }
  void burst(int pull) {
    for (long j = 0; auto& [x, y] : at) {
      if (x <= 0) { x = draw(20) + 290; y = 250; }
      if (x >= 580) { x = draw(20) + 290; y = 250; }
      if (x >= 300) x += j - 15;
      if (x <= 300) x += j - 25;
      if (y <= 0) { y = draw(20) + 240; x = 300; }
      if (y >= 441) { y = draw(20) + 240; x = 250; }
      if (y >= 250) y += draw(10) + pull;
      if (y <= 250) y += draw(10) + pull - 10;
      j += 2;
    }
  }
};

TEST_F(Sprays, EveryRingMovesByTheRulesInEveryFlash) {
  for (const unsigned seed : {9u, 31u}) {
    const auto in_out = flashes(run(seed, [&] { one.inout_part(); }));
    ASSERT_EQ(in_out.size(), 200u);
    Rings rings{Draws(seed)};
    const int cz = rings.born_anywhere();
    for (int k = 0; k < 100; ++k) {
      rings.inflow(cz);
      ASSERT_EQ(in_out[k], rings.at) << "inout_part seed " << seed << " inflow step " << k;
    }
    rings.born_at_centre();
    for (int k = 0; k < 100; ++k) {
      rings.burst(0);
      ASSERT_EQ(in_out[100 + k], rings.at) << "inout_part seed " << seed << " burst step " << k;
    }
    EXPECT_EQ(one.cz, cz);

    const auto fountain = flashes(run(seed, [&] { one.spray_circle(); }));
    ASSERT_EQ(fountain.size(), 100u);
    Rings drops{Draws(seed)};
    drops.born_at_centre();
    for (int k = 0; k < 100; ++k) {
      drops.burst(k - 50);
      ASSERT_EQ(fountain[k], drops.at) << "spray_circle seed " << seed << " step " << k;
    }
  }
}

TEST_F(Sprays, InoutPartWithSpeedZeroLeavesTheInflowStandingStill) {
  // Ring 20's speed draw is the 63rd of the routine; it is the speed of all.
  const unsigned seed = seed_where([](Draws& d) {
    d.skip(62);
    return d(10) == 0;
  });
  const auto f = flashes(run(seed, [&] { one.inout_part(); }));
  Draws draw(seed);
  int standing = 0;
  for (int i = 0; i < 21; ++i) {
    const long x = draw(500) + 20, y = draw(400) + 20;
    draw(10);
    if (x >= 295 && x <= 305) continue;  // born at the centre: thrown out
    ++standing;
    for (int step = 0; step < 100; ++step) ASSERT_EQ(f[step][i], Point(x, y)) << "ring " << i << " step " << step;
  }
  EXPECT_GE(standing, 15);
}

TEST_F(Sprays, SprayCircleShootsTheRingsUpThenPullsThemDown) {
  const Lines lines = run(12, [&] { one.spray_circle(); });
  const auto f = flashes(lines);
  ASSERT_EQ(f.size(), 100u);
  EXPECT_EQ(count_prefix(lines, "delay 10"), 100);
  for (const auto& [x, y] : f[0]) EXPECT_LT(y, 240);

  auto mean_y = [&](int from, int to) {
    double sum = 0;
    for (int s = from; s < to; ++s)
      for (const auto& p : f[s]) sum += p.second;
    return sum / (21.0 * (to - from));
  };
  EXPECT_LT(mean_y(0, 20), 250.0);
  EXPECT_GT(mean_y(80, 100), 250.0);
  EXPECT_EQ(one.k, 100);
  EXPECT_EQ(one.j, 42);
}

TEST_F(Sprays, TheTwentyFirstRingOverwritesNoOtherScratch) {
  struct Case {
    const char* name;
    void (*routine)(SceneOne&);
  };
  for (const Case c : {Case{"inout_part", [](SceneOne& s) { s.inout_part(); }},
                       Case{"spray_circle", [](SceneOne& s) { s.spray_circle(); }}}) {
    one = SceneOne{};
    one.x = 11, one.x1 = 12, one.x2 = 13, one.y = 14, one.y1 = 15, one.y2 = 16;
    one.c = 17, one.z = 18, one.cv = 19, one.sx = 2.5;
    const Lines lines = run(4, [&] { c.routine(one); });
    EXPECT_EQ(std::vector<int>({one.x, one.x1, one.x2, one.y, one.y1, one.y2, one.c, one.z, one.cv, one.RAD,
                                one.DIST}),
              std::vector<int>({11, 12, 13, 14, 15, 16, 17, 18, 19, 12, 32}))
        << c.name;
    EXPECT_EQ(double(one.sx), 2.5) << c.name;
    // The last ring drawn is the 21st, held in var[40], var[41].
    EXPECT_EQ(flashes(lines).back()[20], Point(one.var[40], one.var[41])) << c.name;
  }
}

TEST_F(Sprays, TheRingRoutinesLeaveNothingOnTheScreen) {
  for (void (*routine)(SceneOne&) : {+[](SceneOne& s) { s.inout_part(); }, +[](SceneOne& s) { s.spray_circle(); }}) {
    tm->surface.reset();
    run(5, [&] { routine(one); });
    const auto& frame = tm->surface.pixels;
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](Pixel c) { return c != Pixel{}; }), 0);
  }
}

TEST_F(Sprays, SprayCanDriftsTheCrossHairAndSpraysItsSquare) {
  const unsigned seed = 14;
  const Lines lines = run(seed, [&] { one.spray_can(); });
  Draws draw(seed);
  const int cx = draw(200), cy = draw(100), c = draw(14);

  // The cross-hair at (x, y): two lines and a ring.
  auto cross = [](long x, long y) {
    return Lines{"line " + num(x + 250) + " " + num(y + 300) + " " + num(x + 450) +
                     " " + num(y + 300),
                 "line " + num(x + 350) + " " + num(y + 200) + " " + num(x + 350) +
                     " " + num(y + 400),
                 "circle " + num(x + 350) + " " + num(y + 300) + " 100"};
  };
  Lines start{"setcolor 0"};
  for (const auto& l : cross(cx, cy)) start.push_back(l);
  start.push_back("setcolor " + num(c + 1));
  const int nx = cx + draw(11) - 6, ny = cy + draw(11) - 6;
  for (const auto& l : cross(nx, ny)) start.push_back(l);
  start.push_back("delay 2");
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9), start);

  // Each step erases the cross-hair of the step before and sprays 40 dots
  // in c + 2 into the 200 x 200 square at the new place.
  ASSERT_EQ(lines.size(), 220u * (9 + 40));
  for (int step = 0; step < 220; ++step) {
    const auto at = lines.begin() + 49 * step;
    const auto drawn = args_of(Lines(at + 5, at + 8), "line ");
    if (step > 0) {
      EXPECT_EQ(Lines(at - 44, at - 41), Lines(at + 1, at + 4)) << "step " << step;
    }
    for (const auto& dot : args_of(Lines(at + 9, at + 49), "putpixel ")) {
      ASSERT_GE(dot[0], drawn[0][0]);
      ASSERT_LT(dot[0], drawn[0][0] + 200);
      ASSERT_GE(dot[1], drawn[1][1]);
      ASSERT_LT(dot[1], drawn[1][1] + 200);
      ASSERT_EQ(dot[2], c + 2);
    }
  }
  EXPECT_EQ(count_prefix(lines, "putpixel "), 220 * 40);
  EXPECT_EQ(one.j, 220);
  EXPECT_EQ(one.k, 40);
  EXPECT_EQ(one.c, c);
}

}  // namespace
}  // namespace talvenik::testing
