// Placeholder bodies until the primitives land; the surface work replaces this file.
#include "platform/surface.h"

namespace talvenik {

// Goes through reset(), so a new surface and a reset one start in the same state.
Surface::Surface() { reset(); }
void Surface::reset() {
  pixels.fill(0);
  color = 15;
  bkcolor = 0;
  // Empty braces give each settings struct and the viewport the defaults of its own type, so
  // changing those defaults changes what reset() restores.
  line_settings = {};
  fill_settings = {};
  text_settings = {};
  viewport = {};
  cp_x = cp_y = 0;
}
// Keeps the low four bits, so the colour stays in 0..15: 17 becomes 1 and -1 becomes 15.
void Surface::setcolor(int c) { color = c & 15; }
void Surface::setbkcolor(int c) { bkcolor = c & 15; }
void Surface::setlinestyle(int, unsigned, int) {}
void Surface::setfillstyle(int, int) {}
void Surface::settextstyle(int, int, int) {}
void Surface::setusercharsize(int, int, int, int) {}
void Surface::settextjustify(int, int) {}
void Surface::setviewport(int, int, int, int, int) {}
// Clears the pixels and the current position but, unlike reset(), keeps the colours, settings and
// viewport.
void Surface::cleardevice() { pixels.fill(0); cp_x = cp_y = 0; }
void Surface::moveto(int x, int y) { cp_x = x; cp_y = y; }
// The offset adds to the current position: from (10, 20), a step of (5, -3) leaves it at (15, 17).
void Surface::linerel(int dx, int dy) { cp_x += dx; cp_y += dy; }
void Surface::line(int, int, int, int) {}
void Surface::rectangle(int, int, int, int) {}
void Surface::circle(int, int, int) {}
void Surface::arc(int, int, int, int, int) {}
void Surface::ellipse(int, int, int, int, int, int) {}
void Surface::pieslice(int, int, int, int, int) {}
void Surface::fillellipse(int, int, int, int) {}
void Surface::floodfill(int, int, int) {}
void Surface::fillpoly(int, const int*) {}
void Surface::drawpoly(int, const int*) {}
void Surface::putpixel(int, int, int) {}
unsigned Surface::getpixel(int, int) const { return 0; }
void Surface::getimage(int, int, int, int, void*) const {}
void Surface::putimage(int, int, const void*, int) {}
void Surface::outtext(std::string_view) {}
int Surface::textwidth(std::string_view) const { return 0; }
int Surface::textheight(std::string_view) const { return 0; }

const std::array<std::uint32_t, 16>& default_palette() {
  // Built once, on the first call, so the returned reference stays valid between calls.
  static const std::array<std::uint32_t, 16> p{};
  return p;
}
void to_argb(const Surface&, std::uint32_t*) {}
bool write_png(const Surface&, const char*) { return false; }

}  // namespace talvenik
