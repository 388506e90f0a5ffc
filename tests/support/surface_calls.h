// Drives a surface with arbitrary calls: every primitive, with arguments
// from a source of numbers (a random generator in the property test, the
// fuzzer's bytes in the fuzz target). Header-only so the fuzz target can use
// it without the test libraries.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/raster/surface.h"

namespace talvenik::testing {

// Source: int next() gives any 32-bit value.
template <typename Source>
class SurfaceCaller {
 public:
  explicit SurfaceCaller(Source& source) : src_(source) {}

  // Arguments are mostly 16-bit, now and then any 32-bit value.
  int arg() {
    const int v = src_.next();
    switch (static_cast<unsigned>(v) % 8) {
      case 0: return v;
      case 1: return static_cast<std::int8_t>(v >> 8);
      default: return static_cast<std::int16_t>(v >> 8);
    }
  }
  int small(int n) { return static_cast<int>(static_cast<unsigned>(src_.next()) % static_cast<unsigned>(n)); }

  // One call; returns its name (for messages).
  const char* call(Surface& s) {
    switch (small(27)) {
      case 0: s.setcolor(arg()); return "setcolor";
      case 1: s.setbkcolor(arg()); return "setbkcolor";
      case 2: s.setlinestyle(small(7) - 1, static_cast<unsigned>(arg()), small(6) - 1); return "setlinestyle";
      case 3: s.setfillstyle(small(14) - 1, arg()); return "setfillstyle";
      case 4: s.settextstyle(small(3), small(3), arg()); return "settextstyle";
      case 5: s.setusercharsize(arg(), arg(), arg(), arg()); return "setusercharsize";
      case 6: s.settextjustify(small(5) - 1, small(5) - 1); return "settextjustify";
      case 7: s.setviewport(arg(), arg(), arg(), arg(), arg()); return "setviewport";
      case 8: s.setviewport(small(640), small(480), small(640), small(480), small(2)); return "setviewport";
      case 9: s.cleardevice(); return "cleardevice";
      case 10: s.moveto(arg(), arg()); return "moveto";
      case 11: s.linerel(arg(), arg()); return "linerel";
      case 12: s.line(arg(), arg(), arg(), arg()); return "line";
      case 13: s.rectangle(arg(), arg(), arg(), arg()); return "rectangle";
      case 14: s.circle(arg(), arg(), arg()); return "circle";
      case 15: s.arc(arg(), arg(), arg(), arg(), arg()); return "arc";
      case 16: s.ellipse(arg(), arg(), arg(), arg(), arg(), arg()); return "ellipse";
      case 17: s.pieslice(arg(), arg(), arg(), arg(), arg()); return "pieslice";
      case 18: s.fillellipse(arg(), arg(), arg(), arg()); return "fillellipse";
      case 19: s.floodfill(arg(), arg(), arg()); return "floodfill";
      case 20: s.floodfill(small(640), small(480), small(16)); return "floodfill";
      case 21: {
        const int n = small(10);
        for (int i = 0; i < 2 * n; ++i) points_[static_cast<std::size_t>(i)] = arg();
        if (small(2))
          s.fillpoly(n, points_.data());
        else
          s.drawpoly(n, points_.data());
        return "fillpoly/drawpoly";
      }
      case 22: s.putpixel(arg(), arg(), arg()); return "putpixel";
      case 23: s.getimage(arg(), arg(), arg(), arg(), image_.data()); return "getimage";
      case 24: s.getimage(small(640), small(480), small(640), small(480), image_.data()); return "getimage";
      case 25:
        if (small(4) == 0)  // now and then a header of any size
          for (int i = 0; i < 4; ++i) image_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(src_.next());
        s.putimage(arg(), arg(), image_.data(), small(7) - 1);
        return "putimage";
      default: {
        std::string text;
        for (int i = small(12); i > 0; --i) text += static_cast<char>(src_.next());
        s.outtext(text);
        (void)s.textwidth(text);
        (void)s.textheight(text);
        (void)s.getpixel(arg(), arg());
        return "outtext";
      }
    }
  }

 private:
  Source& src_;
  std::array<int, 20> points_{};
  std::array<std::uint8_t, 2000> image_{};
};

// The settings every call must leave in range.
inline bool state_in_range(const Surface& s) {
  for (const Pixel p : s.pixels)
    if (colour_of(p) > static_cast<unsigned>(kMaxColor)) return false;
  const Viewport& v = s.viewport;
  return s.color >= 0 && s.color <= kMaxColor && s.bkcolor >= 0 && s.bkcolor <= kMaxColor &&
         s.line_settings.style >= 0 && s.line_settings.style <= 4 && s.line_settings.thickness >= 1 &&
         s.line_settings.thickness <= 3 && s.fill_settings.pattern >= 0 && s.fill_settings.pattern <= 11 &&
         s.fill_settings.color >= 0 && s.fill_settings.color <= kMaxColor && v.left >= 0 && v.top >= 0 &&
         v.left <= v.right && v.top <= v.bottom && v.right < kScreenWidth && v.bottom < kScreenHeight &&
         s.text_settings.charsize >= 1 && s.text_settings.charsize <= 10;
}

// True when the damage covers every pixel that shows differently now than in
// `before` (a new background colour changes every pixel of colour 0).
inline bool damage_covers_changes(const Surface& before, const Surface& after) {
  const Damage& d = after.damage;
  if (before.bkcolor != after.bkcolor && d != Damage{0, 0, kScreenWidth - 1, kScreenHeight - 1}) return false;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t row = static_cast<std::size_t>(y * kScreenWidth);
    if (std::memcmp(&before.pixels[row], &after.pixels[row], kScreenWidth) == 0) continue;
    for (int x = 0; x < kScreenWidth; ++x)
      if (before.pixels[row + static_cast<std::size_t>(x)] != after.pixels[row + static_cast<std::size_t>(x)] &&
          !d.contains(x, y))
        return false;
  }
  return true;
}

}  // namespace talvenik::testing
