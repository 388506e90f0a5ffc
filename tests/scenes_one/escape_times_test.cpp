// The fractal's kept escape times.
#include <gtest/gtest.h>

#include "scenes_one/escape_times.h"

namespace talvenik::testing {
namespace {

TEST(EscapeTime, CountsTheStepsInsideTheEscapeCircleOfItsPass) {
  struct Case {
    double cx1, cy1, escape;
    int iterations, steps;
  };
  // 0 never moves; 1 runs 0, 1, 2 and leaves the radius-2 circle on its
  // second step; -2 lands on |z|^2 = 4 at once, which is outside pass 1's
  // bound but a fixed point inside pass 2's; the far corner escapes at once
  // from pass 1's circle, a step later from pass 2's.
  const Case cases[] = {
      {0.0, 0.0, 4.0, 8, 8},    {0.0, 0.0, 8.0, 16, 16}, {1.0, 0.0, 4.0, 8, 2},
      {-2.0, 0.0, 4.0, 8, 1},   {-2.0, 0.0, 8.0, 16, 16}, {-1.0, 0.0, 8.0, 16, 16},
      {-1.995454, 1.24375, 4.0, 8, 1}, {-1.995454, 1.24375, 8.0, 16, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(escape_time(c.cx1, c.cy1, c.escape, c.iterations), c.steps)
        << c.cx1 << " + " << c.cy1 << "i, escape " << c.escape;
}

TEST(EscapeTimes, KeepsEachPixelsTimeUnderItsRowAndColumn) {
  for (const auto& [escape, iterations] : {std::pair{4.0, 8}, std::pair{8.0, 16}}) {
    const EscapeTimes times(escape, iterations);
    for (int z = 1; z <= EscapeTimes::rows; z++)
      for (int sx = 1; sx <= EscapeTimes::columns; sx++) {
        const Float cx1 = Float(sx) * 0.004545454545454545 - 2.0;
        const Float cy1 = z * (-0.00625) + 1.25;
        ASSERT_EQ(times.at(z, sx), escape_time(cx1, cy1, escape, iterations)) << "row " << z << " column " << sx;
      }
    // Row 200 is the real axis, column 440 its origin.
    EXPECT_EQ(times.at(200, 440), iterations);
  }
}

}  // namespace
}  // namespace talvenik::testing
