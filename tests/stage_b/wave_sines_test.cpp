// Stage B's kept wave sines.
#include <gtest/gtest.h>

#include <cmath>

#include "show/stage_b/wave_sines.h"

namespace talvenik::testing {
namespace {

double fresh(int k, int j) { return std::sin(k + j / 200.0 * 6.2831853); }

// Every kept value is its own wave's and column's, to the bit: a row that
// starts a value early or late shows at the first column of the next row.
TEST(WaveSine, KeepsEveryWaveAndColumnOfTheScenesReach) {
  for (int k = 0; k <= 298; k++)
    for (int j = 30; j <= k + 579; j++)
      ASSERT_EQ(stage_b::wave_sine(k, j), fresh(k, j)) << "wave " << k << " column " << j;
}

TEST(WaveSine, WorksOutValuesBeyondTheReachAfresh) {
  const std::pair<int, int> beyond[] = {{0, 29}, {0, 580}, {298, 878}, {299, 30}, {-1, 100}, {40, -5}};
  for (const auto& [k, j] : beyond) EXPECT_EQ(stage_b::wave_sine(k, j), fresh(k, j)) << k << ", " << j;
}

}  // namespace
}  // namespace talvenik::testing
