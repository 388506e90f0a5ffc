/*
 * Scales by looking up, for each output column and row, the picture one it shows, in two tables
 * that resize() builds and the other methods read. covering() inverts that mapping to turn a
 * damaged picture area into an output rectangle, and fill() paints such a rectangle from the
 * surface. Until resize() is given a positive size, there is nothing to cover or paint.
 */
#include "platform/runtime/picture_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/raster/surface.h"

namespace talvenik {

namespace {

std::vector<int> source_of(int size, int picture) {
  std::vector<int> v(static_cast<std::size_t>(std::max(size, 0)));
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = static_cast<int>(static_cast<std::int64_t>(i) * picture / size);
  return v;
}

// The first output pixel of size showing picture pixel `at` or a later one.
int first_showing(int at, int size, int picture) {
  // Rounds up, as source_of rounds down: with 640 picture columns on 1000, pixel 1 gives (1000 +
  // 639) / 640 = 2, and column 2 is the first where x * 640 / 1000 reaches 1.
  return static_cast<int>((static_cast<std::int64_t>(at) * size + picture - 1) / picture);
}

}  // namespace

void PictureScaler::resize(int width, int height) {
  column_ = source_of(std::clamp(width, 0, kMaxPictureWidth), kScreenWidth);
  row_ = source_of(std::clamp(height, 0, kMaxPictureHeight), kScreenHeight);
}

PictureRect PictureScaler::covering(const Damage& d) const {
  if (d.empty() || column_.empty() || row_.empty()) return {};
  // d.x1 is inclusive, so the end is where the pixel after it first shows.
  const int x0 = first_showing(d.x0, width(), kScreenWidth), x1 = first_showing(d.x1 + 1, width(), kScreenWidth);
  const int y0 = first_showing(d.y0, height(), kScreenHeight), y1 = first_showing(d.y1 + 1, height(), kScreenHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

void PictureScaler::fill(const Surface& s, const std::array<std::uint32_t, 16>& colours, const PictureRect& r,
                         std::uint32_t* out, std::ptrdiff_t pitch) const {
  const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.width, width());
  const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.height, height());
  if (x0 >= x1) return;
  const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * pitch;
    const int from = row_[static_cast<std::size_t>(y)];
    // The first row is always drawn, since the one above it lies outside r.
    if (y > y0 && row_[static_cast<std::size_t>(y - 1)] == from) {  // the row above shows the same picture row
      std::memcpy(line + x0, line - pitch + x0, bytes);
      continue;
    }
    const Pixel* in = s.pixels.data() + static_cast<std::ptrdiff_t>(from) * kScreenWidth;
    for (int x = x0; x < x1; ++x) line[x] = colours[colour_of(in[column_[static_cast<std::size_t>(x)]]) & kMaxColor];
  }
}

}  // namespace talvenik
