// Points given by a distance and a direction from a centre, as the scenes'
// rays, dials and sweeps place them: a check of where a point lies, with the
// pixel each truncated coordinate may lose, in place of recomputing the
// scene's own arithmetic.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace talvenik::testing {

// (x, y) lies at `distance` from (cx, cy) in the direction `radians` (y
// down, as the screen's), within 1.5 pixels along and across it.
inline ::testing::AssertionResult at_polar(double x, double y, double cx, double cy, double distance,
                                           double radians) {
  const double dx = x - cx, dy = y - cy;
  const double along = dx * std::cos(radians) + dy * std::sin(radians);
  const double across = dy * std::cos(radians) - dx * std::sin(radians);
  if (std::abs(along - distance) <= 1.5 && std::abs(across) <= 1.5) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << along << " along and " << across
                                       << " across the direction " << radians << " from (" << cx << ", " << cy
                                       << "), not at distance " << distance;
}

}  // namespace talvenik::testing
