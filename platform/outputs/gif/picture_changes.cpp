/*
 * Reduces a surface to the colours shown, and boxes the differences between two such frames by
 * trimming equal rows first, then scanning columns.
 */
#include "platform/outputs/gif/picture_changes.h"

#include <cstring>

namespace talvenik {

void shown_indexes(const Surface& s, Frame& out) {
  const Pixel background = to_pixel(s.bkcolor);
  for (std::size_t i = 0; i < s.pixels.size(); ++i) {
    const Pixel p = to_pixel(static_cast<int>(colour_of(s.pixels[i])));
    out[i] = p == Pixel{} ? background : p;
  }
}

std::optional<PictureRect> changed_rect(const Frame& before, const Frame& after) {
  auto row = [](const Frame& f, int y) { return f.data() + y * kScreenWidth; };
  // memcmp counts bytes, so this covers a whole row only while a Pixel is one byte.
  auto row_differs = [&](int y) { return std::memcmp(row(before, y), row(after, y), kScreenWidth) != 0; };
  int top = 0;
  while (top < kScreenHeight && !row_differs(top)) ++top;
  if (top == kScreenHeight) return std::nullopt;
  // Needs no bounds check: row top differs, so the search stops there at the latest.
  int bottom = kScreenHeight - 1;
  while (!row_differs(bottom)) --bottom;
  int left = kScreenWidth, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const Pixel* a = row(before, y);
    const Pixel* b = row(after, y);
    // Only columns outside the box so far are scanned: differences at 10 to 20, then 5 to 12, give
    // left 5, right 20, width 16.
    for (int x = 0; x < left; ++x)
      if (a[x] != b[x]) {
        left = x;
        break;
      }
    for (int x = kScreenWidth - 1; x > right; --x)
      if (a[x] != b[x]) {
        right = x;
        break;
      }
  }
  return PictureRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace talvenik
