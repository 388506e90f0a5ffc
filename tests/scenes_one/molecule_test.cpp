/*
 * Checks the moving balls at two levels: single molecules stepped by hand, and whole mole_draw
 * runs replayed from a seed. Positions, colours and call order are read from the trace, while the
 * overlap and disc tests look at real pixels on the surface. A step is calculate, erase, draw, in
 * that order. The radius is not held per ball but taken from the scene's RAD, so tests that depend
 * on it set it before drawing.
 */
#include "scenes_one/molecule.h"

#include <gtest/gtest.h>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using MoleculeTest = LibOneTest;

// Centres in step order; xs[i] and ys[i] belong to the same step.
struct Path {
  std::vector<long> xs, ys;
};

// Where the molecule is drawn after each of `steps` moves.
Path walk(TestMachine& tm, molecule m, int steps) {
  const Lines lines = trace_of(tm, [&] {
    for (int i = 0; i < steps; i++) {
      // No erase here: it would add circle lines of its own, and each step must yield exactly one
      // position.
      m.calculate();
      m.draw();
    }
  });
  Path p;
  for (const auto& a : args_of(lines, "circle ")) {
    p.xs.push_back(a[0]);
    p.ys.push_back(a[1]);
  }
  return p;
}

TEST_F(MoleculeTest, TurnsAtTheMarginsOfTheField) {
  // The margins lie DIST (32) inside the field 30..580 x 30..441: x 62 and
  // 548, y 62 and 409; a molecule turns on reaching or passing one.
  struct Case {
    const char* what;
    int x, y, speed;
    hdir h;
    vdir v;
    std::vector<long> xs, ys;
  };
  // In the first case the ball goes from 64 to 63 and 62, touches the margin and turns back to 63.
  // In the bottom case it goes from 405 to 408 and 411, past 409, and only the next step brings it
  // back to 408.
  const Case cases[] = {
      {"left margin reached", 64, 200, 1, hLEFT, vSTOP, {63, 62, 63, 64}, {200, 200, 200, 200}},
      {"right margin reached", 546, 200, 2, hRIGHT, vSTOP, {548, 546, 544}, {200, 200, 200}},
      {"bottom margin passed", 300, 405, 3, hSTOP, vDOWN, {300, 300, 300}, {408, 411, 408}},
      {"top margin reached", 300, 68, 3, hSTOP, vUP, {300, 300, 300}, {65, 62, 65}},
      {"stopped on a margin starts moving", 62, 409, 4, hSTOP, vSTOP, {62, 66, 70}, {409, 405, 401}},
      {"stopped inside stays", 150, 350, 8, hLEFT, vSTOP, {142, 134, 126}, {350, 350, 350}},
      {"outside the field comes back", 10, 470, 5, hLEFT, vDOWN, {5, 10, 15}, {475, 470, 465}},
  };
  for (const Case& c : cases) {
    // The length of xs sets the number of steps, so ys needs as many entries.
    const Path p = walk(tm, molecule(c.x, c.y, c.speed, c.h, c.v, RED), int(c.xs.size()));
    EXPECT_EQ(p.xs, c.xs) << c.what;
    EXPECT_EQ(p.ys, c.ys) << c.what;
  }
}

TEST_F(MoleculeTest, AStepErasesTheOldBallInsideADarkGreyRingAndDrawsTheNew) {
  one.RAD = 9;
  molecule m(100, 200, 3, hRIGHT, vDOWN, LIGHTGREEN);
  const Lines lines = trace_of(tm, [&] {
    m.calculate();
    m.erase();
    m.draw();
  });
  // The erase works at 100, 200 although calculate has already moved the ball to 103, 203. The
  // colour 8 ring bounds the black fill and is then itself redrawn in black.
  const Lines expected = {
      "setcolor 8",  "circle 100 200 9",   "setfillstyle 1 0",  "floodfill 100 200 8",
      "setcolor 0",  "circle 100 200 9",   "setcolor 10",       "circle 103 203 9",
      "setfillstyle 1 10", "floodfill 103 203 10",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(MoleculeTest, ErasingABallAlsoBlacksOutTheOverlapOfAnother) {
  // The erase fill stops only at its dark grey ring, not at the other ball.
  one.RAD = 12;
  molecule under(100, 100, 0, hSTOP, vSTOP, RED);
  molecule over(110, 100, 0, hSTOP, vSTOP, GREEN);
  under.calculate();
  over.calculate();
  under.draw();
  over.draw();
  const auto pixel = [&](int x, int y) { return tm->surface.getpixel(x, y); };
  // Column 105 is 5 from both centres, so it shows the ball drawn last; 92 and 118 each lie in one
  // ball only.
  ASSERT_EQ(pixel(105, 100), unsigned(GREEN));
  ASSERT_EQ(pixel(92, 100), unsigned(RED));
  under.erase();
  EXPECT_EQ(pixel(92, 100), 0u);
  EXPECT_EQ(pixel(105, 100), 0u);
  EXPECT_EQ(pixel(118, 100), unsigned(GREEN));
}

TEST_F(MoleculeTest, ABallOfEveryRadiusMoleDrawPicksFillsOnlyItsDisc) {
  for (int rad = 5; rad <= 16; rad++) {
    // Clears the ball of the previous radius, which would otherwise be counted again.
    tm->surface.cleardevice();
    one.RAD = Int(rad);
    molecule m(300, 200, 0, hSTOP, vSTOP, MAGENTA);
    m.calculate();
    m.draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 640; x++) {
        if (tm->surface.getpixel(x, y) != unsigned(MAGENTA)) continue;
        // Allows one pixel beyond the radius for the rounding of the circle.
        const int d2 = (x - 300) * (x - 300) + (y - 200) * (y - 200);
        (d2 <= (rad + 1) * (rad + 1) ? inside : outside)++;
      }
    // A little under the disc's area of pi times the radius squared: for radius 5, more than 75
    // pixels of about 79.
    EXPECT_GT(inside, 3 * rad * rad) << "radius " << rad;
    EXPECT_EQ(outside, 0) << "radius " << rad;
  }
}

TEST_F(MoleculeTest, MoleDrawRunsLongerWithSmallerBalls) {
  // cy = random(12) sets the radius cy + 5 and the steps 200 - 10 cy.
  for (const int cy : {0, 4, 11}) {
    one = SceneOne{};
    // The d(200) >= 0 test is always true; it is there to use up the first draw, so that d(12) is
    // the second, as in mole_draw.
    const unsigned seed = seed_where([&](Draws& d) { return d(200) >= 0 && d(12) == cy; });
    const Lines lines = run(seed, [&] { one.mole_draw(); });
    const int steps = 200 - 10 * cy;
    // Each of the 8 balls is filled twice a step, once to erase and once to draw: cy 11 gives 90
    // steps and 1440 fills.
    EXPECT_EQ(count_prefix(lines, "floodfill "), 2 * 8 * steps) << "cy " << cy;
    EXPECT_EQ(count_prefix(lines, "delay "), 0);
    for (const auto& a : args_of(lines, "circle ")) ASSERT_EQ(a[2], cy + 5) << "cy " << cy;
    EXPECT_EQ(one.RAD, cy + 5);
    EXPECT_EQ(one.DIST, 32);
    EXPECT_EQ(one.j, steps);
  }
}

TEST_F(MoleculeTest, MoleDrawFramesTheFieldThenMovesEveryBallFromItsStart) {
  const unsigned seed = 7;
  Draws d(seed);
  const int cx = d(200), cy = d(12), c = d(15);
  const Lines lines = run(seed, [&] { one.mole_draw(); });

  const Lines frame(lines.begin(), lines.begin() + 4);
  const Lines expected = {"setcolor " + std::to_string(c + 1), "setlinestyle 0 1 3",
                          "rectangle 40 40 570 431", "setlinestyle 0 1 1"};
  EXPECT_EQ(frame, expected);

  // The first step's draws: each ball one step from its table position.
  const Lines first = matching(Lines(lines.begin(), lines.begin() + 4 + 8 * 10), "floodfill ");
  const std::string r = " ";
  const Lines draws = {"floodfill " + std::to_string(cx + 101) + " 119 1", "floodfill 148 218 2",
                       "floodfill 203 143 3", "floodfill 247 243 4", "floodfill 305 155 5",
                       "floodfill " + std::to_string(350 - cx - 4) + " 256 10", "floodfill 142 350 7",
                       "floodfill 150 " + std::to_string(350 - cx - 4) + " 6"};
  // The fills alternate between erase and draw, so the odd entries are the draws, in ball order.
  for (std::size_t i = 0; i < draws.size(); i++) EXPECT_EQ(first[2 * i + 1], draws[i]);
  EXPECT_EQ(one.cx, cx);
  EXPECT_EQ(one.cy, cy);
  EXPECT_EQ(one.c, c);
}

TEST_F(MoleculeTest, TheGreyBallKeepsItsRowAndTheBrownBallItsColumn) {
  const Lines lines = run(3, [&] { one.mole_draw(); });
  int grey = 0, brown = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); i++) {
    // The circle must follow at once, since the frame may also be set in colour 7 or 6 but goes on
    // with setlinestyle.
    if (lines[i] == "setcolor 7" && begins_with(lines[i + 1], "circle ")) {
      EXPECT_EQ(args(lines[i + 1])[1], 350);
      grey++;
    }
    if (lines[i] == "setcolor 6" && begins_with(lines[i + 1], "circle ")) {
      EXPECT_EQ(args(lines[i + 1])[0], 150);
      brown++;
    }
  }
  // Even the largest radius runs 90 steps, with one draw of each ball a step.
  EXPECT_GT(grey, 80);
  EXPECT_EQ(grey, brown);
}

TEST_F(MoleculeTest, ASecondMoleDrawChoosesItsOwnRadius) {
  const unsigned big = seed_where([](Draws& d) { return d(200) >= 0 && d(12) == 11; });
  const unsigned small = seed_where([](Draws& d) { return d(200) >= 0 && d(12) == 0; });
  run(big, [&] { one.mole_draw(); });
  ASSERT_EQ(one.RAD, 16);
  // The scene is deliberately not reset, so RAD is still 16 when this run starts.
  const Lines lines = run(small, [&] { one.mole_draw(); });
  // The very first circle must already have the new radius, not just the later ones.
  EXPECT_EQ(args(matching(lines, "circle ").front())[2], 5);
  EXPECT_EQ(one.RAD, 5);
  EXPECT_EQ(one.DIST, 32);
}

}  // namespace
}  // namespace talvenik::testing
