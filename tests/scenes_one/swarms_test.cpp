// Falling rings (drop_circle), the two particle swarms (four_circles,
// circle_out) and the drifting dots (multi_dots).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Swarms = LibOneTest;

TEST_F(Swarms, DropCircleSlidesItsRingsDownAndErasesThem) {
  const unsigned seed = seed_where([](Draws& d) { return d(16) == 5; });
  Draws d(seed);
  d(16);
  std::vector<int> start(5);
  for (int& s : start) s = d(250);
  const Lines lines = run(seed, [&] { one.drop_circle(); });

  EXPECT_EQ(matching(lines, "delay "), Lines(60, "delay 10"));
  const auto circles = args_of(lines, "circle ");
  ASSERT_EQ(circles.size(), 2u * 60 * 5);
  // Step k, ring j: x = start + j k + 50, y = 5 k, radius (20 j + k) / 2;
  // each step draws the rings then the same rings in black.
  for (const int k : {0, 1, 59})
    for (int j = 0; j < 5; j++) {
      const std::vector<long> ring = {start[j] + j * k + 50, 5 * k, (20 * j + k) / 2};
      EXPECT_EQ(circles[10 * k + j], ring);
      EXPECT_EQ(circles[10 * k + 5 + j], ring);
    }
  EXPECT_EQ(matching(lines, "setcolor ")[4], "setcolor 14");
  EXPECT_EQ(matching(lines, "setcolor ")[5], "setcolor 0");
  EXPECT_EQ(one.k, 60);
  EXPECT_EQ(one.j, 5);
}

TEST_F(Swarms, DropCircleWithNoRingsStillWaits) {
  const unsigned seed = seed_where([](Draws& d) { return d(16) == 0; });
  const Lines lines = run(seed, [&] { one.drop_circle(); });
  EXPECT_EQ(count_prefix(lines, "circle "), 0);
  EXPECT_EQ(count_prefix(lines, "delay 10"), 60);
}

// The counts and calls of the corner rings, the centre rings and the particle rounds
// that four_circles and circle_out share in form.
struct SwarmShape {
  const char* name;
  void (*routine)();
  int ring_steps, first_j;
  std::vector<long> centre_radii;
  std::string band_fill;
  int particles;
  std::string round_pause;
};

void PrintTo(const SwarmShape& s, std::ostream* os) { *os << s.name; }

class SwarmShapes : public LibOneTest, public ::testing::WithParamInterface<SwarmShape> {};

TEST_P(SwarmShapes, RingsConvergeThenTheCentreIsFilledThenParticlesBlink) {
  const SwarmShape& s = GetParam();
  const unsigned seed = 5;
  const int c = Draws(seed)(15);
  const Lines lines = run(seed, s.routine);

  // Corner rings: four circles of radius 20, drawn then erased, 10 ms apart.
  const auto circles = args_of(lines, "circle ");
  const int j = s.first_j;
  const std::vector<std::vector<long>> corners = {
      {2 * j + 100, j + 100, 20}, {500 - 2 * j, j + 100, 20}, {2 * j + 100, 400 - j, 20}, {500 - 2 * j, 400 - j, 20}};
  EXPECT_EQ(std::vector(circles.begin(), circles.begin() + 4), corners);
  EXPECT_EQ(std::vector(circles.begin() + 4, circles.begin() + 8), corners);
  const std::size_t centre = 8 * s.ring_steps;
  for (int i = 0; i < 3; i++) EXPECT_EQ(circles[centre + i], (std::vector<long>{300, 250, s.centre_radii[i]}));
  const std::size_t fill = find_line(lines, "floodfill ");
  EXPECT_EQ(lines[fill], s.band_fill + " " + std::to_string(c + 1));
  EXPECT_EQ(lines[fill - 1], "setfillstyle 1 " + std::to_string(c + 2));
  EXPECT_EQ(count_prefix(lines, "floodfill "), 1);

  // 100 rounds of the particles, each drawn in colour 2i then all in black.
  const Lines after(lines.begin() + fill + 1, lines.end());
  EXPECT_EQ(count_prefix(after, "circle "), 100 * 2 * s.particles);
  EXPECT_EQ(matching(after, "delay "), Lines(100, s.round_pause));
  Lines colours;
  for (int i = 0; i < s.particles; i++) colours.push_back("setcolor " + std::to_string(2 * i));
  colours.push_back("setcolor 0");
  const Lines set = matching(after, "setcolor ");
  EXPECT_EQ(Lines(set.begin(), set.begin() + s.particles + 1), colours);
  for (const auto& a : args_of(after, "circle ")) {
    ASSERT_EQ(a[2], 5);
    ASSERT_GE(a[0], -20);
    ASSERT_LE(a[0], 600);
  }
  EXPECT_EQ(count_prefix(lines, "delay 10"), s.ring_steps + (s.round_pause == "delay 10" ? 100 : 0));
  EXPECT_EQ(one.k, 100);
  EXPECT_EQ(one.c, c);
}

TEST_P(SwarmShapes, OnlyTheBandBetweenTwoCentreRingsIsFilled) {
  // The rings are closed, so the band's fill stays inside the outer one.
  const SwarmShape& s = GetParam();
  const unsigned seed = 5;
  const unsigned band = unsigned(Draws(seed)(15) + 2);
  run(seed, s.routine);
  const long outer = s.centre_radii[1];  // the band's outer ring: 120 or 60
  int inside = 0, outside = 0;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      if (tm->surface.getpixel(x, y) != band) continue;
      const long d2 = (x - 300L) * (x - 300) + (y - 250L) * (y - 250);
      (d2 <= outer * outer ? inside : outside)++;
    }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Both, SwarmShapes,
    ::testing::Values(SwarmShape{"four_circles", [] { lib_one().four_circles(); }, 25, 50, {100, 120, 140},
                                 "floodfill 190 250", 20, "delay 20"},
                      SwarmShape{"circle_out", [] { lib_one().circle_out(); }, 50, 0, {80, 60, 40},
                                 "floodfill 250 250", 21, "delay 10"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Swarms, FourCirclesThrowsParticlesOutAndRestartsThemNearTheCentre) {
  const Lines lines = run(9, [&] { one.four_circles(); });
  const auto circles = args_of(lines, "circle ");
  const std::size_t first = 25 * 8 + 3;
  // Round 1 starts from x 200..399, y 150..349, moved at most 19 away.
  for (int i = 0; i < 20; i++) {
    EXPECT_GE(circles[first + i][0], 200 - 19);
    EXPECT_LE(circles[first + i][0], 399 + 19);
  }
  // A particle that leaves the field comes back at (295..304, 245..254)
  // and moves once more in the same pass.
  int restarts = 0;
  for (std::size_t r = 1; r < 100; r++)
    for (int i = 0; i < 20; i++) {
      const auto& before = circles[first + 40 * (r - 1) + i];
      const auto& now = circles[first + 40 * r + i];
      if (std::abs(now[0] - before[0]) > 19 || std::abs(now[1] - before[1]) > 19) {
        restarts++;
        EXPECT_NEAR(now[0], 300, 5 + 19);
        EXPECT_NEAR(now[1], 250, 5 + 19);
      }
    }
  EXPECT_GT(restarts, 20);
  for (int i = 0; i < 40; i++) EXPECT_EQ(one.var[i], circles[first + 40 * 99 + i / 2][i % 2]);
}

// The particle moves replayed from the same draws, rule by rule in the
// routine's order, must give every drawn circle of all 100 rounds; the
// seeds are ones where the rare rules (x exactly 300, a value thrown out
// together with the next) do happen.
TEST_F(Swarms, FourCirclesMovesEveryParticleByItsTestsInOrder) {
  const unsigned seed = 9;
  Draws d(seed);
  d(15);
  long p[20][2];
  for (auto& q : p) {
    q[0] = d(200) + 200;
    q[1] = d(200) + 150;
  }
  const auto circles = args_of(run(seed, [&] { one.four_circles(); }), "circle ");
  ASSERT_EQ(circles.size(), 25u * 8 + 3 + 100 * 40);
  int on_the_centre_line = 0;
  for (int r = 0; r < 100; r++)
    for (int i = 0; i < 20; i++) {
      long &x = p[i][0], &y = p[i][1];
      const auto reset = [&] {
        const int cz = d(10);
        x = cz + 295;
        y = cz + 245;
      };
      if (x <= 0 || x >= 580) reset();
      if (x >= 301) x += d(20);
      if (x <= 299) x -= d(20);
      if (x == 300) {
        on_the_centre_line++;
        reset();
      }
      if (y <= 0 || y >= 450) reset();
      if (y >= 251) y += d(20);
      if (y <= 249) y -= d(20);
      ASSERT_EQ(circles[25 * 8 + 3 + 40 * r + i], (Args{x, y, 5})) << "round " << r << " particle " << i;
      ASSERT_EQ(circles[25 * 8 + 3 + 40 * r + 20 + i], (Args{x, y, 5}));
    }
  EXPECT_GT(on_the_centre_line, 0);
}

TEST_F(Swarms, CircleOutTestsEveryValueOnItsOwn) {
  const unsigned seed = 2;
  Draws d(seed);
  d(15);
  long R[42];
  for (int i = 0; i < 21; i++) {
    R[2 * i] = d(200) + 200;
    R[2 * i + 1] = d(200) + 150;
  }
  const auto circles = args_of(run(seed, [&] { one.circle_out(); }), "circle ");
  ASSERT_EQ(circles.size(), 50u * 8 + 3 + 100 * 42);
  int thrown = 0;
  for (int r = 0; r < 100; r++) {
    for (int j = 0; j <= 40; j++) {
      if (R[j] >= 295 && R[j] <= 310) {
        thrown++;
        R[j] = d(580);
        R[j + 1] = d(450);
      }
      if (R[j] >= 300) R[j] -= d(20);
      if (R[j] <= 300) R[j] += d(20);
    }
    for (int i = 0; i < 21; i++)
      ASSERT_EQ(circles[50 * 8 + 3 + 42 * r + i], (Args{R[2 * i], R[2 * i + 1], 5})) << "round " << r << " particle " << i;
  }
  EXPECT_GT(thrown, 0);
}

TEST_F(Swarms, CircleOutKeepsItsTwentyFirstParticleOutOfTheOtherScratch) {
  // The last particle lives in var[40], var[41]: the number text and every
  // other variable after var stay as they were.
  std::strcpy(one.string, "1234");
  one.RAD = 7;
  one.x = 11;
  const Lines lines = run(4, [&] { one.circle_out(); });
  EXPECT_STREQ(one.string, "1234");
  EXPECT_EQ(one.RAD, 7);
  EXPECT_EQ(one.DIST, 32);
  EXPECT_EQ(one.x, 11);
  const auto last = args_of(lines, "circle ").back();
  EXPECT_EQ(last, (std::vector<long>{one.var[40], one.var[41], 5}));
  EXPECT_EQ(one.j, 41);
}

TEST_F(Swarms, CircleOutThrowsValuesNearTheCentreLineBackOut) {
  // A value in 295..310 is replaced by random(580) or, for the value after
  // it, random(450), and then moved by up to 19: no drawn value sits in
  // 295..310 for long, and values spread over the whole field.
  const Lines lines = run(2, [&] { one.circle_out(); });
  const auto circles = args_of(lines, "circle ");
  const std::size_t first = 50 * 8 + 3;
  long lo = 1000, hi = -1000;
  for (std::size_t i = first; i < circles.size(); i++) {
    lo = std::min({lo, circles[i][0], circles[i][1]});
    hi = std::max({hi, circles[i][0], circles[i][1]});
  }
  EXPECT_LT(lo, 100);
  EXPECT_GT(hi, 480);
  EXPECT_GE(lo, -19);
  EXPECT_LE(hi, 579 + 19);
}

TEST_F(Swarms, MultiDotsEndsItsTraceAtTheValueAnEarlierRoutineLeft) {
  one.var[39] = 100;  // as left by an earlier routine; multi_dots never sets it
  const unsigned seed = 6;
  Draws d(seed);
  const int cz = d(4), cw = d(5);
  std::vector<int> v(39);
  for (int& x : v) x = d(50);
  const Lines lines = run(seed, [&] { one.multi_dots(); });

  const auto segments = args_of(lines, "line ");
  ASSERT_EQ(segments.size(), 2u * 39);
  EXPECT_EQ(segments[0], (std::vector<long>{2 * v[0] + 50, 40, 2 * v[1] + 50, 50}));
  EXPECT_EQ(segments[38], (std::vector<long>{2 * v[38] + 50, 420, 250, 430}));
  // After 40 rounds every value has drifted by 40 (cw + 2); var[39] has not.
  const int drift = 40 * (cw + 2);
  EXPECT_EQ(segments[39], (std::vector<long>{2 * (v[0] + drift) + 50, 40, 2 * (v[1] + drift) + 50, 50}));
  EXPECT_EQ(segments[77], (std::vector<long>{2 * (v[38] + drift) + 50, 420, 250, 430}));

  EXPECT_EQ(lines.front(), "setcolor 7");
  EXPECT_EQ(count_prefix(lines, "circle "), 40 * 2 * 39);
  for (const auto& a : args_of(lines, "circle ")) ASSERT_EQ(a[2], cz + 2);
  EXPECT_EQ(matching(lines, "setcolor ").back(), "setcolor 39");
  EXPECT_EQ(count_prefix(lines, "delay "), 0);
  EXPECT_EQ(one.var[39], 100);
}

TEST_F(Swarms, MultiDotsTwiceStartsTheSecondTraceAfresh) {
  run(6, [&] { one.multi_dots(); });
  const Lines second = run(8, [&] { one.multi_dots(); });
  Draws d(8);
  d(4);
  d(5);
  const int v0 = d(50), v1 = d(50);
  EXPECT_EQ(args_of(second, "line ")[0], (std::vector<long>{2 * v0 + 50, 40, 2 * v1 + 50, 50}));
}

}  // namespace
}  // namespace talvenik::testing
