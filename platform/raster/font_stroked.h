// The stroked triplex font (font 1) for code page 437 bytes 0x20..0xFF,
// generated at build time from the Hershey fonts (tools/fontgen).
// The Hershey Fonts were originally created by Dr. A. V. Hershey while
// working at the U. S. National Bureau of Standards; the format of the font
// data they are read from was originally created by James Hurt, Cognition, Inc.
#pragma once

#include <cstdint>

namespace talvenik {

// Coordinates are in half font units, y down; a glyph's strokes are runs of
// points, each run starting at a point with `move` set.
struct StrokePoint {
  std::int8_t x, y, move;
};

struct StrokeGlyph {
  std::int8_t left, right;        // the advance is right - left
  std::uint16_t first, count;     // its points in stroke_points()
  std::int8_t filled;             // blocks: a solid rectangle fx0..fx1 x fy0..fy1
  std::int8_t fx0, fy0, fx1, fy1;
};

// Vertical metrics in half units: the font's top line (room for the accents
// of capitals above them), the top of the capitals and the baseline. Text
// hangs from the top line, so a line set at y sits in a box drawn a few
// pixels below y, as the menu bar and the caption boxes expect.
inline constexpr int kStrokeCapTop = -24;
inline constexpr int kStrokeTop = kStrokeCapTop - 20;
inline constexpr int kStrokeBaseline = 18;

// Bytes below 0x20 draw as a blank.
const StrokeGlyph& stroke_glyph(unsigned char c);
const StrokePoint* stroke_points();

}  // namespace talvenik
