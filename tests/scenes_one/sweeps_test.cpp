// Spinning rectangles, the focal cross-hair, the black shape and the radar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "scenes_one/lib_one_fixture.h"
#include "support/polar.h"

namespace talvenik::testing {
namespace {

using Sweeps = LibOneTest;

// The first six draws spin_rect makes, kept in draw order; the expected coordinates are worked out
// from them.
struct SpinDraws {
  int c, cx, cy, cw, cz, cv;
};
// The calls share one generator, so their order and limits must match the routine's: swapping two
// of them would change the values that follow.
SpinDraws spin_draws(unsigned seed) {
  Draws d(seed);
  SpinDraws s;
  s.c = d(14);
  s.cx = d(100);
  s.cy = d(200);
  s.cw = d(200);
  s.cz = d(200);
  s.cv = d(100);
  return s;
}

TEST_F(Sweeps, SpinRectTurnsBothRectanglesAHundredStepsPerPass) {
  const unsigned seed = 91;
  const SpinDraws s = spin_draws(seed);
  const Lines lines = run(seed, [&] { one.spin_rect(); });
  // One opening line, then 4 passes of 100 steps at 8 lines a step. Step j of pass k starts at 1 +
  // 8 (100 k + j), so the last one starts at 3193 of 3201.
  ASSERT_EQ(lines.size(), 1u + 400 * 8);
  EXPECT_EQ(matching(lines, "delay "), Lines(400, "delay 5"));
  for (const int k : {0, 3})
    for (const int j : {0, 99}) {
      const std::size_t at = 1 + 8 * (100 * k + j);
      // The height is cv + 40 - 2 j. With cv = 50 it falls from 90 to 0 at j = 45, and after that
      // the top lies below the bottom; the expected corners keep that swapped order.
      const Args spin = {s.cw + 20, s.cz + 20 + j, s.cw + s.cv + 60, s.cz + s.cv + 60 - j};
      EXPECT_EQ(lines[at], "setcolor " + num(s.c + 1));
      // The width is 100 - 2 j, so the sides meet at j = 50 and cross; a new pass starts 100
      // pixels further right.
      EXPECT_EQ(args(lines[at + 1]), (Args{s.cx + 100 + j + 100 * k, s.cy + 100, s.cx + 200 - j + 100 * k, s.cy + 200}));
      EXPECT_EQ(lines[at + 2], "setcolor " + num(s.c + 2));
      EXPECT_EQ(args(lines[at + 3]), spin);
      EXPECT_EQ(lines[at + 5], "setcolor 0");
      // The black one shares the left and top edges only; the spinning one is erased exactly.
      EXPECT_EQ(args(lines[at + 6]),
                (Args{s.cx + 100 + j + 100 * k, s.cy + 100, s.cx + s.cv + 150 - j + 100 * k, s.cy + s.cv + 150}));
      EXPECT_EQ(args(lines[at + 7]), spin);
    }
  EXPECT_EQ(one.k, 4);
  EXPECT_EQ(one.j, 100);
}

TEST_F(Sweeps, SpinRectWithSpread50ErasesItsMovingRectangleExactly) {
  // The sixth draw sets the right and bottom edges of the black rectangle: cx + cv + 150 equals
  // the drawn cx + 200 only when cv is 50.
  const unsigned seed = seed_where([](Draws& d) {
    d.skip(5);
    return d(100) == 50;
  });
  const Lines lines = run(seed, [&] { one.spin_rect(); });
  for (std::size_t at = 1; at < lines.size(); at += 8) ASSERT_EQ(lines[at + 1], lines[at + 6]);
}

TEST_F(Sweeps, FocalDispLabelsItsStartAndWandersThreePixelsAStepAtMost) {
  const unsigned seed = 92;
  const int c = Draws(seed)(14);
  // Values unlike the arguments 300 and 250, so the checks at the end can tell whether the call
  // wrote to these fields.
  one.cx = 1;
  one.cy = 2;
  const Lines lines = run(seed, [&] { one.focal_disp(300, 250); });

  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9),
            (Lines{"setcolor " + num(c + 1), "settextstyle 1 0 1", "setusercharsize 1 2 1 2", "moveto 352 175",
                   "outtext \"Focal Point\"", "moveto 352 195", "outtext \"of Dispersion\"", "setcolor " + num(c + 1),
                   "line 280 250 320 250"}));
  EXPECT_EQ(matching(lines, "delay "), Lines(200, "delay 10"));
  const auto sights = args_of(lines, "circle ");
  // Per step: the sight (radius 30) drawn and erased, then five dots of radius 1.
  ASSERT_EQ(sights.size(), 200u * 7);
  // Replays the routine's draws: one for the colour, then twelve a step, two for the move and two
  // for each of the five dots. The move is -3 to 2 on each axis.
  Draws d(seed);
  d(14);
  long x = 300, y = 250;
  for (int k = 0; k < 200; k++) {
    const auto& drawn = sights[7 * k];
    ASSERT_EQ(drawn, (Args{x, y, 30}));
    ASSERT_EQ(sights[7 * k + 1], drawn);
    x += d(6) - 3;
    y += d(6) - 3;
    for (int dot = 0; dot < 5; dot++) {
      const int cv = d(200), y1 = d(200);
      // The dots scatter from -100 to 99 around the point already moved, while the sight above was
      // drawn before the move.
      ASSERT_EQ(sights[7 * k + 2 + dot], (Args{cv + x - 100, y1 + y - 100, 1}));
    }
  }
  // The tie to the label always ends at the label's corner (cx + 50, cy - 65).
  const auto strokes = args_of(lines, "line ");
  ASSERT_EQ(strokes.size(), 200u * 6);
  for (std::size_t i = 2; i < strokes.size(); i += 3) ASSERT_EQ((Args{strokes[i][2], strokes[i][3]}), (Args{350, 185}));
  EXPECT_EQ(one.x, 350);
  EXPECT_EQ(one.y, 185);
  EXPECT_EQ(one.cx, 1);  // the parameters are its own
  EXPECT_EQ(one.cy, 2);
  EXPECT_EQ(one.k, 200);
}

TEST_F(Sweeps, FocalDispAtTheEdgeOfTheIntRangeWrapsAsTheClassicInt) {
  const Lines lines = run(93, [&] { one.focal_disp(32767, -32768); });
  // The sums leave the 16-bit range and come back at the other end: 32817 becomes -32719, and
  // -32833 becomes 32703.
  EXPECT_EQ(one.x, 32767 + 50 - 65536);
  EXPECT_EQ(one.y, -32768 - 65 + 65536);
  EXPECT_EQ(count_prefix(lines, "delay "), 200);
}

TEST_F(Sweeps, BlackShapeGrowsAHexagonDrawnThickAndThenBlackedOut) {
  const unsigned seed = 94;
  Draws d(seed);
  const int cx = d(300), cy = d(200), cv = d(100);
  // This draw enters no expected value, but it has to be consumed so that cz and c come from the
  // fifth and sixth draws.
  d(100);
  const int cz = d(50), c = d(15);
  const Lines lines = run(seed, [&] { one.black_shape(); });

  EXPECT_EQ(matching(lines, "setlinestyle "), Lines{"setlinestyle 0 1 3"});  // left thick
  EXPECT_EQ(lines.size(), 1u + 30 * 7);
  // The corner count, then six x, y pairs. As j grows the corners move outwards by j or 2 j,
  // except that the third keeps its y.
  const auto hexagon = [&](int j) {
    return Args{6,           cx - cv + 100 - 2 * j, cy - cv + 50 - j,  cx + 70 - j,  cy - 30 - j,
                cx + cz + j + 100, cy - cz + 50,    cx + cv + j + 100, cy + cz + j + 50, cx + j + 105,
                cy + cv + 2 * j + 50, cx + 100 - j, cy + j + 50};
  };
  // j goes up by 5 a step, from 0 to 145, and is left at 150.
  for (int step = 0; step < 30; step++) {
    const std::size_t at = 1 + 7 * step;
    const Lines expected_state = {"setcolor " + num(c + 1), "setfillstyle 0 8"};
    EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + 2), expected_state);
    EXPECT_EQ(args(lines[at + 2]), hexagon(5 * step));
    EXPECT_EQ(Lines(lines.begin() + at + 3, lines.begin() + at + 6),
              (Lines{"delay 20", "setcolor 0", "setfillstyle 1 0"}));
    EXPECT_EQ(lines[at + 6], lines[at + 2]);
  }
  EXPECT_EQ(one.j, 150);
}

TEST_F(Sweeps, RadarSweepTurnsOnceAroundAndStopsAtARandomBearing) {
  const unsigned seed = 95;
  Draws d(seed);
  const int cx = d(200), cy = d(130), c = d(14), bearing = d(360);
  // Ray length, 50 to 179; the ring around the sweep is 3 pixels wider.
  const int cz = cy + 50;
  const Lines lines = run(seed, [&] { one.radar_sweep(); });

  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"setlinestyle 0 1 3", "setcolor " + num(c + 1), "circle " + num(cx + 205) + " 205 " + num(cz + 3)}));
  EXPECT_EQ(matching(lines, "delay "), Lines(180, "delay 3"));
  const auto rays = args_of(lines, "line ");
  // Two for each of the 180 steps, and the single ray at the final bearing.
  ASSERT_EQ(rays.size(), 361u);
  // Each ray from the centre drawn twice, its tip at distance cz in the
  // direction 1, 3, ... 359 by 57.
  const double centre_x = cx + 205, centre_y = 205;
  for (int step = 0; step < 180; step++) {
    SCOPED_TRACE("step " + num(step));
    const Args& ray = rays[2 * static_cast<std::size_t>(step)];
    EXPECT_EQ((Args{ray[0], ray[1]}), (Args{cx + 205, 205}));
    // The divisor has to be 57, not the exact 57.3 degrees to a radian: at 359 the two angles
    // differ by about 0.03, which is nearly 6 pixels at the longest ray.
    EXPECT_TRUE(at_polar(double(ray[2]), double(ray[3]), centre_x, centre_y, cz, (1.0 + 2 * step) / 57.0));
    ASSERT_EQ(rays[2 * static_cast<std::size_t>(step) + 1], ray);
  }
  // The last ray stops at the random bearing; a ring at its tip, filled from
  // both sides of it, and the caption.
  const Args& last = rays.back();
  EXPECT_EQ((Args{last[0], last[1]}), (Args{cx + 205, 205}));
  EXPECT_TRUE(at_polar(double(last[2]), double(last[3]), centre_x, centre_y, cz, bearing / 57.0));
  const Lines tail(lines.end() - 6, lines.end());
  EXPECT_EQ(tail[0], "circle " + num(last[2]) + " " + num(last[3]) + " 20");
  EXPECT_EQ(tail[1], "setfillstyle 1 " + num(c + 2));
  // n is the index in tail. Shifting the centre shifts the expected tip equally; 10 pixels on both
  // axes is about 14 from the tip, inside the ring of radius 20.
  for (const auto& [n, offset] : {std::pair{2, -10}, std::pair{3, 10}}) {
    const Args fill = args(tail[static_cast<std::size_t>(n)]);
    ASSERT_TRUE(tail[static_cast<std::size_t>(n)].starts_with("floodfill ")) << tail[static_cast<std::size_t>(n)];
    EXPECT_TRUE(at_polar(double(fill[0]), double(fill[1]), centre_x + offset, centre_y + offset, cz, bearing / 57.0))
        << "the fill " << offset << " pixels off the tip on each axis";
    // The fill's border colour is the one the ring and ray are drawn in, so they bound it.
    EXPECT_EQ(fill[2], c + 1);
  }
  EXPECT_EQ((Lines{tail[4], tail[5]}), (Lines{"moveto 100 450", "outtext \"Data Directional Indicator\""}));
  EXPECT_EQ(count_prefix(lines, "setlinestyle "), 1);  // stays thick for the caller
}

}  // namespace
}  // namespace talvenik::testing
