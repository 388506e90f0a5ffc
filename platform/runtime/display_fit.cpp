#include <algorithm>
#include <cstdint>

#include "platform/runtime/display.h"
#include "platform/raster/surface.h"

namespace talvenik {

PictureRect fit_picture(int width, int height, bool fill) {
  // Worked out in 64 bits: an X window may be 32767 pixels a side, and a
  // product of two sides does not fit an int.
  const std::int64_t w = std::clamp(width, 1, kMaxPictureWidth), h = std::clamp(height, 1, kMaxPictureHeight);
  PictureRect r;
  if (!fill && w >= kScreenWidth && h >= kScreenHeight) {
    const std::int64_t scale = std::min(w / kScreenWidth, h / kScreenHeight);
    r.width = static_cast<int>(kScreenWidth * scale);
    r.height = static_cast<int>(kScreenHeight * scale);
  } else if (w * kScreenHeight <= h * kScreenWidth) {  // the width is the tighter side
    r.width = static_cast<int>(w);
    r.height = static_cast<int>(std::max<std::int64_t>(w * kScreenHeight / kScreenWidth, 1));
  } else {
    r.height = static_cast<int>(h);
    r.width = static_cast<int>(std::max<std::int64_t>(h * kScreenWidth / kScreenHeight, 1));
  }
  r.x = std::max(0, (width - r.width) / 2);
  r.y = std::max(0, (height - r.height) / 2);
  return r;
}

std::array<PictureRect, 4> bars_around(const PictureRect& p, int width, int height) {
  const int below = p.y + p.height, right = p.x + p.width;
  return {{{0, 0, width, p.y},
           {0, below, width, height - below},
           {0, p.y, p.x, p.height},
           {right, p.y, width - right, p.height}}};
}

}  // namespace talvenik
