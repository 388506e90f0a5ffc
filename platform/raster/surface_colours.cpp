// The palette and the frame as colours.
#include "platform/raster/surface.h"

#include <cstring>

namespace talvenik {

// Turns colour indexes into displayable colours through a 16-entry table rebuilt on every
// conversion, so a new background colour shows at the next one with no pixel rewritten. The ARGB
// conversions look pixels up in that table directly. The byte conversions first reorder its
// entries, and the whole-frame one runs through the rectangle one.
const std::array<std::uint32_t, 16>& default_palette() {
  static const std::array<std::uint32_t, 16> palette{
      0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
      0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
  };
  return palette;
}

std::array<std::uint32_t, 16> shown_palette(const Surface& s) {
  std::array<std::uint32_t, 16> colours = default_palette();
  // With bkcolor 1, index 0 shows as 0xFF0000AA, the same as index 1.
  colours[0] = default_palette()[static_cast<std::size_t>(s.bkcolor & kMaxColor)];
  return colours;
}

void to_argb(const Surface& s, std::uint32_t* out) {
  const std::array<std::uint32_t, 16> colours = shown_palette(s);
  // A Pixel can hold any byte, so the mask keeps the lookup inside the 16 entries.
  for (std::size_t i = 0; i < s.pixels.size(); ++i) out[i] = colours[colour_of(s.pixels[i]) & kMaxColor];
}

void to_argb(const Surface& s, const Damage& r, std::uint32_t* out, std::size_t pitch) {
  const std::array<std::uint32_t, 16> colours = shown_palette(s);
  for (int y = r.y0; y <= r.y1; ++y, out += pitch) {
    const Pixel* in = &s.pixels[static_cast<std::size_t>(y * kScreenWidth)];
    // Column r.x0 lands at out[0]: out points at the rectangle's corner, not the frame's.
    for (int x = r.x0; x <= r.x1; ++x) out[x - r.x0] = colours[colour_of(in[x]) & kMaxColor];
  }
}

namespace {

// The shown palette as the bytes of a canvas's pixels.
std::array<std::array<std::uint8_t, 4>, 16> rgba_palette(const Surface& s) {
  std::array<std::array<std::uint8_t, 4>, 16> colours;
  const std::array<std::uint32_t, 16> argb = shown_palette(s);
  // Shifts fix the byte order whatever the machine's endianness: 0xFFAA5500 becomes AA, 55, 00,
  // FF.
  for (std::size_t c = 0; c < colours.size(); ++c)
    colours[c] = {static_cast<std::uint8_t>(argb[c] >> 16), static_cast<std::uint8_t>(argb[c] >> 8),
                  static_cast<std::uint8_t>(argb[c]), static_cast<std::uint8_t>(argb[c] >> 24)};
  return colours;
}

}  // namespace

void to_rgba(const Surface& s, const Damage& r, std::uint8_t* out, std::size_t pitch) {
  const auto colours = rgba_palette(s);
  // pitch counts pixels but out counts bytes: 640 pixels advance it 2560.
  for (int y = r.y0; y <= r.y1; ++y, out += 4 * pitch) {
    const Pixel* in = &s.pixels[static_cast<std::size_t>(y * kScreenWidth)];
    for (int x = r.x0; x <= r.x1; ++x) std::memcpy(out + 4 * (x - r.x0), colours[colour_of(in[x]) & kMaxColor].data(), 4);
  }
}

void to_rgba(const Surface& s, std::uint8_t* out) {
  // A default Damage is empty and would convert nothing.
  Damage all;
  all.add_all();
  to_rgba(s, all, out, kScreenWidth);
}

}  // namespace talvenik
