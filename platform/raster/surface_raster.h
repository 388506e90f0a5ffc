// Shared pieces of the surface's rasteriser: the clip rectangle, pixel
// writes, pattern spans and the one line routine every outline uses. All
// coordinates here are absolute screen coordinates held in 64 bits, so any
// 32-bit argument plus the viewport offset is exact.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/raster/surface.h"

namespace talvenik::raster {

using i64 = long long;
__extension__ using i128 = __int128;

// a * b + c, when it fits in 64 bits. Products that may not are taken in
// 128 bits only when they do not: a 128-bit product or division is a long
// library call on some targets (WebAssembly).
inline bool mul_add_fits(i64 a, i64 b, i64 c, i64& out) {
  return !__builtin_mul_overflow(a, b, &out) && !__builtin_add_overflow(out, c, &out);
}

// a / b rounded down, for b > 0.
inline i64 floor_div(i128 a, i128 b) {
  // In 64 bits where the values fit (always, in practice).
  if (a == static_cast<i64>(a) && b == static_cast<i64>(b)) {
    const i64 a64 = static_cast<i64>(a), b64 = static_cast<i64>(b);
    return a64 / b64 - (a64 % b64 < 0 ? 1 : 0);
  }
  i128 q = a / b;
  if (a % b < 0) --q;
  return static_cast<i64>(q);
}

struct Clip {
  i64 x0, y0, x1, y1;
  bool contains(i64 x, i64 y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The rectangle drawing may touch: the viewport when it clips, else the screen.
inline Clip clip_of(const Surface& s) {
  if (s.viewport.clip) return {s.viewport.left, s.viewport.top, s.viewport.right, s.viewport.bottom};
  return {0, 0, kScreenWidth - 1, kScreenHeight - 1};
}

// Viewport-relative to absolute.
inline i64 abs_x(const Surface& s, i64 x) { return x + s.viewport.left; }
inline i64 abs_y(const Surface& s, i64 y) { return y + s.viewport.top; }

// Every pixel write goes through one of these, or marks the surface's
// damage itself; their coordinates are inside the screen by then.
inline void touched(Surface& s, i64 x0, i64 y0, i64 x1, i64 y1) {
  s.damage.add(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
}

inline void put(Surface& s, const Clip& c, i64 x, i64 y, int colour) {
  if (!c.contains(x, y)) return;
  s.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = to_pixel(colour);
  s.damage.add(static_cast<int>(x), static_cast<int>(y));
}

// The pixel stores of one drawing call in one colour, clipped, with the
// damage they make kept in locals (not stored to the surface's bounds for
// every pixel) and handed to the surface once, by finish().
class Pen {
 public:
  Pen(Surface& s, const Clip& c, int colour)
      : frame_(s.pixels.data()), clip_(c), colour_(to_pixel(colour)) {}
  const Clip& clip() const { return clip_; }
  void put(i64 x, i64 y) {
    if (clip_.contains(x, y)) store(x, y);
  }
  // A pixel known to be inside the clip.
  void store(i64 x, i64 y) {
    mark(x, y);
    cover(x, y);
  }
  // The same in two parts: the pixel, and its place in the damage.
  void mark(i64 x, i64 y) { frame_[y * kScreenWidth + x] = colour_; }
  void cover(i64 x, i64 y) {
    x0_ = x < x0_ ? x : x0_;
    x1_ = x > x1_ ? x : x1_;
    y0_ = y < y0_ ? y : y0_;
    y1_ = y > y1_ ? y : y1_;
  }
  void finish(Surface& s) const {
    if (x0_ <= x1_) touched(s, x0_, y0_, x1_, y1_);
  }

 private:
  Pixel* frame_;
  Clip clip_;
  Pixel colour_;
  i64 x0_ = kScreenWidth, y0_ = kScreenHeight, x1_ = -1, y1_ = -1;
};

// The twelve fill patterns, 8 rows of 8 bits, bit 7 the leftmost pixel.
using Pattern = std::array<std::uint8_t, 8>;
const std::array<Pattern, 12>& fill_patterns();

// Rows of pixels are read and stored as words, the first pixel in the low byte.
static_assert(std::endian::native == std::endian::little);

// n >= 8 pixels from p as words, `word` at every multiple of 8 from p and
// `last` (the same pixels, turned to their place) at n - 8 and the
// multiples of 8 below it: two, four or eight stores that may overlap,
// by a row's size class rather than a loop (a short row's loop ends at a
// count that changes from row to row, so its end is mostly mispredicted);
// past 64 pixels a loop for the middle.
inline void word_row(Pixel* p, std::uint64_t word, std::uint64_t last, std::size_t n) {
  const auto put = [p](std::size_t at, std::uint64_t w) { std::memcpy(p + at, &w, 8); };
  if (n > 32) {
    for (std::size_t k = 0; k < 32; k += 8) put(k, word);
    for (std::size_t k = 32; k + 32 < n; k += 8) put(k, word);
    for (std::size_t k = 32; k > 0; k -= 8) put(n - k, last);
  } else if (n > 16) {
    put(0, word);
    put(8, word);
    put(n - 16, last);
    put(n - 8, last);
  } else {
    put(0, word);
    put(n - 8, last);
  }
}

// n pixels repeating every 8, the first 8 being `word` (its low byte
// first): whole words (word_row); a row shorter than 8 in 4, 2 and 1 pixel
// stores.
inline void store_row(Pixel* p, std::uint64_t word, std::size_t n) {
  if (n >= 8) return word_row(p, word, std::rotr(word, static_cast<int>(8 * ((n - 8) & 7))), n);
  if (n & 4) {
    const auto w = static_cast<std::uint32_t>(word);
    std::memcpy(p, &w, 4);
    p += 4;
    word >>= 32;
  }
  if (n & 2) {
    const auto w = static_cast<std::uint16_t>(word);
    std::memcpy(p, &w, 2);
    p += 2;
    word >>= 16;
  }
  if (n & 1) *p = static_cast<Pixel>(word);
}

// n pixels of one colour from p: a long row by memset, a shorter one in
// words (word_row), one under 8 in two stores that may overlap.
inline void solid_row(Pixel* p, std::uint8_t byte, std::size_t n) {
  if (n >= 64) return static_cast<void>(std::memset(p, byte, n));
  const std::uint64_t word = 0x0101010101010101ull * byte;
  if (n >= 8) return word_row(p, word, word, n);
  const auto ends = [&](auto w) {  // the first and the last sizeof w pixels
    std::memcpy(p, &w, sizeof w);
    std::memcpy(p + n - sizeof w, &w, sizeof w);
  };
  if (n >= 4)
    ends(static_cast<std::uint32_t>(word));
  else if (n >= 2)
    ends(static_cast<std::uint16_t>(word));
  else if (n == 1)
    *p = static_cast<Pixel>(byte);
}

// The fill spans of one drawing call, each x0..x1 of a row y in the
// current fill style, clipped: the style looked up once and the damage
// kept in locals, handed to the surface by finish().
class SpanFill {
 public:
  // Inline, so that the filler is a local whose fields stay in registers.
  SpanFill(Surface& s, const Clip& c)
      : frame_(s.pixels.data()),
        clip_(c),
        solid_(s.fill_settings.pattern <= 1),
        solid_colour_(s.fill_settings.pattern == 0 ? 0 : s.fill_settings.color),
        bits_(fill_patterns()[static_cast<std::size_t>(s.fill_settings.pattern)].data()),
        colour_(s.fill_settings.color) {}
  void span(i64 y, i64 x0, i64 x1) {
    if (y < clip_.y0 || y > clip_.y1) return;
    x0 = x0 < clip_.x0 ? clip_.x0 : x0;
    x1 = x1 > clip_.x1 ? clip_.x1 : x1;
    if (x0 > x1) return;
    inside(y, x0, x1);
  }
  // A span known to be inside the clip, x0 <= x1.
  void inside(i64 y, i64 x0, i64 x1) {
    damage_.add(static_cast<int>(x0), static_cast<int>(y), static_cast<int>(x1), static_cast<int>(y));
    solid_ ? store_as<true>(y, x0, x1) : store_as<false>(y, x0, x1);
  }
  // The same whose damage the caller hands to the surface itself, for a
  // style known to be solid (kSolid) or not: a loop of stores made for
  // each tests the style once, not at every span.
  bool solid() const { return solid_; }
  template <bool kSolid>
  void store_as(i64 y, i64 x0, i64 x1) const {
    Pixel* const p = frame_ + y * kScreenWidth + x0;
    const auto n = static_cast<std::size_t>(x1 - x0 + 1);
    if constexpr (kSolid)
      solid_row(p, static_cast<std::uint8_t>(solid_colour_), n);
    else
      store_row(p, pattern_word(bits_[y & 7], colour_, x0), n);
  }
  void finish(Surface& s) const { s.damage.add(damage_); }

 private:
  // The pattern row `bits` in `colour` as 8 pixels from x0 on: the row
  // repeats every 8 pixels and is anchored to the screen, so neighbouring
  // fills line up.
  static std::uint64_t pattern_word(std::uint8_t bits, int colour, i64 x0) {
    // Byte i keeps bit 7 - i of its copy of the row; a byte left non-zero becomes 1.
    const std::uint64_t kept = (bits * 0x0101010101010101ull) & 0x0102040810204080ull;
    const std::uint64_t ones = ((kept + 0x7F7F7F7F7F7F7F7Full) & 0x8080808080808080ull) >> 7;
    return std::rotr(ones * static_cast<std::uint8_t>(colour), static_cast<int>(8 * (x0 & 7)));
  }
  Pixel* frame_;
  Clip clip_;
  bool solid_;
  int solid_colour_;
  const std::uint8_t* bits_;  // the pattern's rows
  int colour_;
  Damage damage_;
};

// A solid span in one colour, clipped.
void solid_span(Surface& s, const Clip& c, i64 y, i64 x0, i64 x1, int colour);

// A line in the current colour and thickness with a 16-bit on/off pattern
// (bit 15 first); styled_line uses the current line style's pattern.
void thick_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2, unsigned pattern);
inline void styled_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2) {
  thick_line(s, c, x1, y1, x2, y2, s.line_settings.pattern);
}

// A 1-pixel line in one colour with an on/off pattern.
void pattern_line(Surface& s, const Clip& c, i64 x1, i64 y1, i64 x2, i64 y2, int colour,
                  unsigned pattern);

}  // namespace talvenik::raster
