// The generated triplex tables.
#include "platform/raster/font_stroked.h"

namespace talvenik {

namespace {
#include "triplex_font.inc"
}  // namespace

const StrokeGlyph& stroke_glyph(unsigned char c) {
  return kStrokeGlyphs[c < 0x20 ? 0 : c - 0x20];
}

const StrokePoint* stroke_points() { return kStrokePoints; }

}  // namespace talvenik
