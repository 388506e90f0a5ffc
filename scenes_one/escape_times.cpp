/*
 * Iterates z = z * z + c from zero for each pixel's point and stores the step counts row by row.
 */
#include "scenes_one/escape_times.h"

namespace talvenik {

int escape_time(Float cx1, Float cy1, double escape, int iterations) {
  Float zx = 0, zy = 0;
  int steps = 0;
  while (zx * zx + zy * zy < escape && steps < iterations) {
    // Kept aside because the next line still needs the old zx.
    const Float tempx = zx * zx - zy * zy + cx1;
    zy = 2.0 * zx * zy + cy1;
    zx = tempx;
    steps += 1;
  }
  return steps;
}

EscapeTimes::EscapeTimes(double escape, int iterations) {
  for (int z = 1; z <= rows; z++)
    for (int sx = 1; sx <= columns; sx++) {
      const Float cx1 = Float(sx) * 0.004545454545454545 - 2.0;
      const Float cy1 = z * (-0.00625) + 1.25;
      // Pixel (1, 1) lands at index 0 and (419, 549) at 230030, the last.
      times_[(z - 1) * columns + (sx - 1)] = static_cast<std::uint8_t>(escape_time(cx1, cy1, escape, iterations));
    }
}

}  // namespace talvenik
