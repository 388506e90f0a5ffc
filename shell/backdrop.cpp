/*
 * Computes each pixel's colour from its place, then draws white lines and circles on top.
 */
#include "shell/backdrop.h"

namespace talvenik {

Frame backdrop_picture() {
  Surface s;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      // Pixel (85, 45): column 2, row 1, so 1 + 6 % 15 = 7.
      const int colour = x % 40 == 0 || y % 40 == 0 ? 0 : 1 + (x / 40 + 4 * (y / 40)) % 15;
      s.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = to_pixel(colour);
    }
  s.setcolor(15);
  s.line(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  s.line(kScreenWidth - 1, 0, 0, kScreenHeight - 1);
  s.circle(320, 240, 100);
  s.circle(320, 240, 200);
  return s.pixels;
}

}  // namespace talvenik
