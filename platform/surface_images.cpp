// getimage / putimage. The buffer starts with the width and the height as
// little-endian 16-bit words, then one byte (colour index) per pixel, row by
// row; a rectangle whose bytes would not fit the caller's 2000-byte buffer is
// refused and saved as an empty image.
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"
#include "platform/surface_raster.h"

namespace talvenik {

using namespace raster;

namespace {

constexpr i64 kBufferBytes = 2000;  // the scenes' getimage buffers
constexpr i64 kHeaderBytes = 4;

bool fits(i64 w, i64 h) {
  constexpr i64 room = kBufferBytes - kHeaderBytes;
  return w >= 0 && h >= 0 && w <= room && h <= room && w * h <= room;
}

void write_word(std::uint8_t* p, i64 v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

i64 read_word(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

}  // namespace

void Surface::getimage(int left, int top, int right, int bottom, void* buffer) const {
  if (!buffer) return;
  auto* out = static_cast<std::uint8_t*>(buffer);
  const i64 w = static_cast<i64>(right) - left + 1, h = static_cast<i64>(bottom) - top + 1;
  if (w <= 0 || h <= 0 || !fits(w, h)) {
    write_word(out, 0);
    write_word(out + 2, 0);
    return;
  }
  write_word(out, w);
  write_word(out + 2, h);
  std::uint8_t* p = out + kHeaderBytes;
  const i64 x0 = abs_x(*this, left), y0 = abs_y(*this, top);
  for (i64 y = y0; y < y0 + h; ++y)
    for (i64 x = x0; x < x0 + w; ++x) {
      const bool on = x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
      *p++ = on ? pixels[static_cast<std::size_t>(y * kScreenWidth + x)] : 0;
    }
}

void Surface::putimage(int left, int top, const void* buffer, int op) {
  if (!buffer || op < 0 || op > 4) return;
  const auto* in = static_cast<const std::uint8_t*>(buffer);
  const i64 w = read_word(in), h = read_word(in + 2);
  if (!fits(w, h)) return;
  const Clip c = clip_of(*this);
  const i64 x0 = abs_x(*this, left), y0 = abs_y(*this, top);
  const std::uint8_t* p = in + kHeaderBytes;
  for (i64 y = y0; y < y0 + h; ++y)
    for (i64 x = x0; x < x0 + w; ++x, ++p) {
      if (!c.contains(x, y)) continue;
      std::uint8_t& d = pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
      const std::uint8_t src = *p & kMaxColor;
      switch (op) {
        case 0: d = src; break;
        case 1: d ^= src; break;
        case 2: d |= src; break;
        case 3: d &= src; break;
        default: d = static_cast<std::uint8_t>(~src & kMaxColor); break;
      }
    }
}

}  // namespace talvenik
