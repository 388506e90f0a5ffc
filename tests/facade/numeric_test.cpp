// The classic number types: 16-bit int, single-precision float storage with
// double-precision expressions, and float-to-int conversion.
#include <gtest/gtest.h>

#include "platform/raster/numeric.h"

namespace talvenik {
namespace {

TEST(Numeric, FloatStoresInSinglePrecisionAndComputesInDouble) {
  Float a = 0.1;
  EXPECT_EQ(double(a), double(0.1f));
  // 16777217 is not a float, but the sum of two floats is formed in double.
  Float big = 16777216.0;
  Float one = 1.0;
  EXPECT_EQ(big + one, 16777217.0);
  Float stored = big + one;
  EXPECT_EQ(double(stored), 16777216.0);
  Float i = 2.0;
  int n = 0;
  while (i < 50.0) {
    i = i + 5.0;
    ++n;
  }
  EXPECT_EQ(n, 10);
}

TEST(Numeric, ConversionToIntTruncatesTowardZeroAndOverflowsToTheMinimum) {
  struct Case {
    double in;
    int out;
  } cases[] = {{2.9, 2},        {-2.9, -2},      {32767.9, 32767}, {-32768.5, -32768},
               {32768.0, -32768}, {1e30, -32768}, {-1e30, -32768},  {std::nan(""), -32768}};
  for (const auto& c : cases) EXPECT_EQ(to_int(c.in), c.out) << c.in;
  EXPECT_EQ(to_long(-3.5), -3);
  EXPECT_EQ(to_long(3e9), INT32_MIN);
}

TEST(Numeric, IntStoresWrapAtSixteenBits) {
  Int v = static_cast<Int>(365 * 100);
  EXPECT_EQ(v, 36500 - 65536);
}

}  // namespace
}  // namespace talvenik
