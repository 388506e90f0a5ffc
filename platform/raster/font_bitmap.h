// The 8x8 bitmap font (font 0) for code page 437 bytes 0x20..0xFF.
#pragma once

#include <array>
#include <cstdint>

namespace talvenik {

using BitmapGlyph = std::array<std::uint8_t, 8>;  // rows top to bottom, bit 7 leftmost

// Bytes below 0x20 draw as a blank.
const BitmapGlyph& bitmap_glyph(unsigned char c);

}  // namespace talvenik
