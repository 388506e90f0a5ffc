// The fractal's escape times: for each of its 419 rows and 549 columns the
// number of steps the orbit of the pixel's point takes to leave the escape
// circle, bounded by the pass's iterations. They depend on the pass and the
// pixel only, so each pass's table is worked out once and kept.
#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/numeric.h"

namespace talvenik {

// The steps the orbit of cx1 + i cy1 takes before |z|^2 reaches escape, at
// most iterations; its arithmetic is the show's float, evaluated in double.
int escape_time(Float cx1, Float cy1, double escape, int iterations);

class EscapeTimes {
 public:
  static constexpr int rows = 419, columns = 549;

  // Every pixel's escape time: row z (1..419) at imaginary part
  // z * -0.00625 + 1.25, column sx (1..549) at real part
  // sx * 0.004545454545454545 - 2. A byte holds each: iterations <= 255.
  EscapeTimes(double escape, int iterations);

  int at(int z, int sx) const { return times_[(z - 1) * columns + (sx - 1)]; }

 private:
  std::array<std::uint8_t, rows * columns> times_{};
};

}  // namespace talvenik
