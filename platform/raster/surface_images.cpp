// getimage / putimage. The buffer starts with the width and the height as
// little-endian 16-bit words, then one byte (colour index) per pixel, row by
// row; a rectangle whose bytes would not fit the caller's 2000-byte buffer is
// refused and saved as an empty image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"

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

// A row of n pixels (n >= 1) as pieces of 16, 8 or single pixels,
// piece(offset, length), the last piece of 8 or 16 overlapping the one
// before it: the show's images are 11 to 39 pixels wide, where g++ makes a
// memcpy of unknown length a string copy slow to start and a loop's tail
// goes one pixel at a time. So each pixel of a piece must depend on the
// source alone, a pixel written twice being written the same.
template <class Piece>
void by_pieces(i64 n, Piece piece) {
  if (n < 8) {
    for (i64 i = 0; i < n; ++i) piece(i, 1);
  } else if (n < 16) {
    piece(0, 8);
    piece(n - 8, 8);
  } else {
    for (i64 i = 0; i < n - 16; i += 16) piece(i, 16);
    piece(n - 16, 16);
  }
}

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
  const i64 xa = std::max<i64>(x0, 0), xb = std::min<i64>(x0 + w, kScreenWidth);
  if (x0 < 0 || y0 < 0 || x0 + w > kScreenWidth || y0 + h > kScreenHeight)
    std::memset(p, 0, static_cast<std::size_t>(w * h));  // off-screen pixels save as 0
  if (xa >= xb) return;
  for (i64 y = std::max<i64>(y0, 0); y < std::min<i64>(y0 + h, kScreenHeight); ++y) {
    std::uint8_t* to = p + (y - y0) * w + (xa - x0);
    const Pixel* from = &pixels[static_cast<std::size_t>(y * kScreenWidth + xa)];
    by_pieces(xb - xa, [&](i64 i, i64 n) { std::memcpy(to + i, from + i, static_cast<std::size_t>(n)); });
  }
}

namespace {

// kSourceOnly: op ignores the screen's pixel, so a row goes by pieces.
template <bool kSourceOnly, typename Op>
void put_rows(Surface& s, const Clip& c, i64 x0, i64 y0, i64 w, i64 h, const std::uint8_t* src, Op op) {
  const i64 xa = std::max(x0, c.x0), xb = std::min(x0 + w - 1, c.x1);
  const i64 ya = std::max(y0, c.y0), yb = std::min(y0 + h - 1, c.y1);
  if (xa > xb || ya > yb) return;
  touched(s, xa, ya, xb, yb);
  for (i64 y = ya; y <= yb; ++y) {
    Pixel* d = &s.pixels[static_cast<std::size_t>(y * kScreenWidth + xa)];
    const std::uint8_t* r = src + (y - y0) * w + (xa - x0);
    const auto pixels = [&](i64 i, i64 n) {
      for (i64 x = i; x < i + n; ++x) d[x] = to_pixel(op(static_cast<std::uint8_t>(colour_of(d[x])), r[x] & kMaxColor));
    };
    if constexpr (kSourceOnly) by_pieces(xb - xa + 1, pixels);
    else pixels(0, xb - xa + 1);
  }
}

}  // namespace

void Surface::putimage(int left, int top, const void* buffer, int op) {
  if (!buffer || op < 0 || op > 4) return;
  const auto* in = static_cast<const std::uint8_t*>(buffer);
  const i64 w = read_word(in), h = read_word(in + 2);
  if (!fits(w, h) || w == 0 || h == 0) return;
  const Clip c = clip_of(*this);
  const i64 x0 = abs_x(*this, left), y0 = abs_y(*this, top);
  const std::uint8_t* src = in + kHeaderBytes;
  using u8 = std::uint8_t;
  switch (op) {
    case 0: put_rows<true>(*this, c, x0, y0, w, h, src, [](u8, u8 v) { return v; }); break;
    case 1: put_rows<false>(*this, c, x0, y0, w, h, src, [](u8 d, u8 v) { return d ^ v; }); break;
    case 2: put_rows<false>(*this, c, x0, y0, w, h, src, [](u8 d, u8 v) { return d | v; }); break;
    case 3: put_rows<false>(*this, c, x0, y0, w, h, src, [](u8 d, u8 v) { return d & v; }); break;
    default: put_rows<true>(*this, c, x0, y0, w, h, src, [](u8, u8 v) { return ~v & kMaxColor; }); break;
  }
}

}  // namespace talvenik
