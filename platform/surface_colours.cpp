// The palette and the frame as colours.
#include "platform/surface.h"

namespace talvenik {

// Entries are 0xAARRGGBB, all opaque, indexed by colour number: 4 is 0xFFAA0000, a red.
const std::array<std::uint32_t, 16>& default_palette() {
  static const std::array<std::uint32_t, 16> palette{
      0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
      0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
  };
  return palette;
}

void to_argb(const Surface& s, std::uint32_t* out) {
  std::array<std::uint32_t, 16> colours = default_palette();
  // Only index 0 follows the background: with bkcolor 1, pixels of 0 come out as 0xFF0000AA while
  // stored pixels stay unchanged.
  colours[0] = default_palette()[static_cast<std::size_t>(s.bkcolor & kMaxColor)];
  for (std::size_t i = 0; i < s.pixels.size(); ++i) out[i] = colours[s.pixels[i] & kMaxColor];
}

}  // namespace talvenik
