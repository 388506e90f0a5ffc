// The fractal image.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Fractal = LibOneTest;

// Runs fract_analysis and checks its trace in two parts: the calls that open the caption, then the
// pixels of two full passes. The caption colour comes from whatever c held before the call, so
// each case starts from a fresh scene with c set by hand. The pixel test replays the seed's first
// draw to turn colours back into iteration counts.
TEST_F(Fractal, TakesItsCaptionColourFromTheLastRoutine) {
  for (const int left : {0, 7, 30}) {
    one = SceneOne{};
    one.c = left;
    const Lines lines = run(81, [&] { one.fract_analysis(); });
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"setcolor " + std::to_string(left + 5), "settextstyle 1 1 1", "moveto 0 100",
                     "outtext \"Fractal Analysis\""}));
  }
}

TEST_F(Fractal, DrawsEveryPixelTwiceWithTheIterationBoundOfItsPass) {
  const unsigned seed = 82;
  const int cz = Draws(seed)(50);
  const Lines lines = run(seed, [&] { one.fract_analysis(); });
  const auto pixels = args_of(lines, "putpixel ");
  // Rows 21 to 439 times columns 31 to 579, which is 230031 pixels a pass.
  const std::size_t per_pass = 419 * 549;
  ASSERT_EQ(pixels.size(), 2 * per_pass);

  std::map<std::pair<long, long>, long> pass1, pass2;
  long max1 = 0, max2 = 0;
  for (std::size_t i = 0; i < pixels.size(); i++) {
    const auto& p = pixels[i];
    ASSERT_GE(p[0], 31);
    ASSERT_LE(p[0], 579);
    ASSERT_GE(p[1], 21);
    ASSERT_LE(p[1], 439);
    const long iterations = p[2] - cz;
    ASSERT_GE(iterations, 1);
    (i < per_pass ? max1 : max2) = std::max(i < per_pass ? max1 : max2, iterations);
    (i < per_pass ? pass1 : pass2)[{p[0], p[1]}] = iterations;
  }
  EXPECT_EQ(max1, 8);
  EXPECT_EQ(max2, 16);
  // Repeated coordinates would share one map entry, so a full map means the first pass missed no
  // pixel.
  EXPECT_EQ(pass1.size(), per_pass);
  // The origin (x 470, y 220) never escapes; the far corner escapes at once.
  EXPECT_EQ((pass1[{470, 220}]), 8);
  EXPECT_EQ((pass2[{470, 220}]), 16);
  EXPECT_EQ((pass1[{31, 21}]), 1);
  // -1 (x 250) lies on a cycle of the set: it never escapes either.
  EXPECT_EQ((pass2[{250, 220}]), 16);
  EXPECT_EQ(one.z, 420);
  EXPECT_EQ(double(one.sx), 550.0);
}

}  // namespace
}  // namespace talvenik::testing
