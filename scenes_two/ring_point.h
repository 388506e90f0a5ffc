// The point at the current angle on a ring of radius r around (x, y), where
// d2 and f2 hold the angle's cosine and sine: (trunc(x + r d2),
// trunc(r f2 + y)), each sum in the order the scenes write it. Any scene of
// library two that puts circles or chords on a ring can use it.
#pragma once

#include "platform/raster/numeric.h"

namespace talvenik {

struct RingPoint {
  Int x, y;
};

inline RingPoint ring_point(Int x, Int y, Int r, double d2, double f2) {
  return {to_int(x + r * d2), to_int(r * f2 + y)};
}

}  // namespace talvenik
