// Drawing state, the viewport, clearing and single pixels.
#include "platform/raster/surface.h"
#include "platform/raster/surface_raster.h"

namespace talvenik {

using namespace raster;

namespace {

// The 16-bit on/off words of the predefined line styles.
constexpr unsigned kStylePatterns[4] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// The whole frame to colour 0. The page's library fills memory eight bytes
// at a store; WebAssembly's own fill (bulk memory, asked for by this
// function alone) is the engine's memset: cleardevice took 1.4% of the
// headless page's show by the library's, 0.6% by the engine's.
#ifdef __EMSCRIPTEN__
__attribute__((target("bulk-memory"))) void clear_frame(Frame& f) { __builtin_memset(f.data(), 0, sizeof f); }
#else
void clear_frame(Frame& f) { f.fill(Pixel{}); }
#endif

}  // namespace

Surface::Surface() { reset(); }

void Surface::reset() {
  clear_frame(pixels);
  damage.add_all();
  color = kMaxColor;
  bkcolor = 0;
  line_settings = {};
  fill_settings = {};
  text_settings = {};
  viewport = {};
  cp_x = cp_y = 0;
}

void Surface::setcolor(int c) { color = c & kMaxColor; }
void Surface::setbkcolor(int c) {
  if (bkcolor == (c & kMaxColor)) return;
  bkcolor = c & kMaxColor;
  damage.add_all();  // every pixel of colour 0 shows the new colour
}

void Surface::setlinestyle(int style, unsigned pattern, int thickness) {
  if (style < 0 || style > 4 || thickness < 1 || thickness > 3) return;
  line_settings.style = style;
  line_settings.pattern = style == 4 ? (pattern & 0xFFFF) : kStylePatterns[style];
  line_settings.thickness = thickness;
}

void Surface::setfillstyle(int pattern, int c) {
  if (pattern < 0 || pattern > 11) return;
  fill_settings.pattern = pattern;
  fill_settings.color = c & kMaxColor;
}

void Surface::setviewport(int left, int top, int right, int bottom, int clip) {
  if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right ||
      top > bottom)
    return;
  viewport = {left, top, right, bottom, clip != 0};
  cp_x = cp_y = 0;
}

void Surface::cleardevice() {
  clear_frame(pixels);
  damage.add_all();
  cp_x = cp_y = 0;
}

void Surface::moveto(int x, int y) {
  cp_x = x;
  cp_y = y;
}


}  // namespace talvenik
