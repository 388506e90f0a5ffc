// Drawing state: colour masking, refused settings, the background colour,
// clearing, the viewport and the picture as colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/raster/surface.h"
#include "support/pixels.h"

namespace talvenik {
namespace {

using testing::count_pixels;

TEST(SurfaceState, ColoursKeepTheirLowFourBits) {
  struct Case {
    int given, kept;
  };
  // Only value & 15 survives, negatives included: 31 is 16 + 15 and keeps 15, -1 has all bits on
  // and keeps 15, -16 has its low four bits clear and keeps 0.
  for (const Case c : {Case{16, 0}, Case{-1, 15}, Case{31, 15}, Case{7, 7}, Case{-16, 0}, Case{0x7FFF, 15}}) {
    SCOPED_TRACE(c.given);
    Surface s;
    s.setcolor(c.given);
    EXPECT_EQ(s.color, c.kept);
    s.putpixel(3, 4, c.given);
    EXPECT_EQ(s.getpixel(3, 4), static_cast<unsigned>(c.kept));
    s.setfillstyle(1, c.given);
    EXPECT_EQ(s.fill_settings.color, c.kept);
    s.setbkcolor(c.given);
    EXPECT_EQ(s.bkcolor, c.kept);
  }
}

// Each refused call must leave every setting as it was.
TEST(SurfaceState, RefusedSettingsChangeNothing) {
  // The values differ from the opening state, so a refused call that fell back to defaults would
  // show up as well as one that took its arguments.
  const auto prepared = [] {
    Surface s;
    s.setlinestyle(3, 0, 3);
    s.setfillstyle(7, 4);
    s.settextstyle(1, 0, 2);
    s.settextjustify(1, 1);
    // This has to follow settextstyle, because choosing a style drops the user scale.
    s.setusercharsize(1, 2, 1, 2);
    s.setviewport(10, 20, 300, 200, 1);
    // The position is set last and away from (0, 0), so a refused setviewport that still homed it
    // would be caught by the cp_x and cp_y checks.
    s.moveto(5, 6);
    return s;
  };
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*call)(Surface&);
  };
  // A call is refused as a whole. Fill pattern 12, for example, comes with the valid colour 2,
  // which must not replace the prepared 4. The viewport's right and bottom are inclusive, so 639
  // and 479 are the last good values and 640 and 480 the first bad ones.
  const Case cases[] = {
      {"line style 5", [](Surface& s) { s.setlinestyle(5, 0xFFFF, 1); }},
      {"line style -1", [](Surface& s) { s.setlinestyle(-1, 0xFFFF, 1); }},
      {"thickness 4", [](Surface& s) { s.setlinestyle(0, 0xFFFF, 4); }},
      {"fill pattern 12", [](Surface& s) { s.setfillstyle(12, 2); }},
      {"fill pattern -1", [](Surface& s) { s.setfillstyle(-1, 2); }},
      {"viewport past the right edge", [](Surface& s) { s.setviewport(0, 0, 640, 479, 1); }},
      {"viewport past the bottom", [](Surface& s) { s.setviewport(0, 0, 639, 480, 1); }},
      {"viewport from negative", [](Surface& s) { s.setviewport(-1, 0, 100, 100, 1); }},
      {"viewport turned over", [](Surface& s) { s.setviewport(200, 0, 100, 100, 1); }},
      {"justification 3", [](Surface& s) { s.settextjustify(3, 2); }},
      {"vertical justification -1", [](Surface& s) { s.settextjustify(0, -1); }},
      {"user size over zero", [](Surface& s) { s.setusercharsize(1, 0, 1, 1); }},
      {"negative user size", [](Surface& s) { s.setusercharsize(-1, 3, 1, 3); }},
      {"font 7", [](Surface& s) { s.settextstyle(7, 0, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s = prepared();
    // The copy is taken before the call, so the checks compare against the prepared values without
    // repeating them here.
    const Surface before = s;
    c.call(s);
    EXPECT_EQ(s.line_settings.style, before.line_settings.style);
    EXPECT_EQ(s.line_settings.pattern, before.line_settings.pattern);
    EXPECT_EQ(s.line_settings.thickness, before.line_settings.thickness);
    EXPECT_EQ(s.fill_settings.pattern, before.fill_settings.pattern);
    EXPECT_EQ(s.fill_settings.color, before.fill_settings.color);
    EXPECT_EQ(s.viewport.left, before.viewport.left);
    EXPECT_EQ(s.viewport.right, before.viewport.right);
    EXPECT_EQ(s.viewport.bottom, before.viewport.bottom);
    EXPECT_EQ(s.text_settings.font, before.text_settings.font);
    EXPECT_EQ(s.text_settings.charsize, before.text_settings.charsize);
    EXPECT_EQ(s.text_settings.horiz, before.text_settings.horiz);
    EXPECT_EQ(s.text_settings.vert, before.text_settings.vert);
    EXPECT_EQ(s.text_settings.divx, before.text_settings.divx);
    EXPECT_EQ(s.text_settings.multx, before.text_settings.multx);
    EXPECT_EQ(s.cp_x, before.cp_x);
    EXPECT_EQ(s.cp_y, before.cp_y);
  }
}

TEST(SurfaceState, BackgroundColourShowsThroughColourZeroOnly) {
  Surface s;
  s.putpixel(0, 0, 4);
  s.setbkcolor(1);
  EXPECT_EQ(s.getpixel(1, 0), 0u);  // the picture keeps the index
  EXPECT_EQ(s.getpixel(0, 0), 4u);
  // to_argb writes one 32-bit value per pixel, row by row, so the caller provides room for the
  // whole screen.
  std::vector<std::uint32_t> argb(kScreenWidth * kScreenHeight);
  to_argb(s, argb.data());
  // Pixel 0 holds index 4 and keeps its own colour; pixel 1 holds index 0 and so takes the
  // background's entry, 1.
  EXPECT_EQ(argb[0], default_palette()[4]);
  EXPECT_EQ(argb[1], default_palette()[1]);
  EXPECT_EQ(argb.back(), default_palette()[1]);
  s.setbkcolor(0);
  to_argb(s, argb.data());
  // With background 0 the same pixel goes back to opaque black, though the picture itself was not
  // touched.
  EXPECT_EQ(argb[1], 0xFF000000u);
}

// The canvas's bytes: red, green, blue, alpha, with the background colour
// showing through colour 0 as in to_argb.
TEST(SurfaceState, RgbaBytesAreTheShownColoursInCanvasOrder) {
  Surface s;
  s.putpixel(0, 0, 6);
  s.putpixel(639, 479, 14);
  s.setbkcolor(9);
  std::vector<std::uint8_t> rgba(4 * kScreenWidth * kScreenHeight);
  to_rgba(s, rgba.data());
  // Gathers the four bytes of pixel i as ints, so that a failed comparison prints numbers and not
  // characters.
  const auto at = [&](std::size_t i) { return std::vector<int>(rgba.begin() + 4 * i, rgba.begin() + 4 * i + 4); };
  // Brown is 0xFFAA5500 as a 32-bit value; in byte order that becomes AA, 55, 00 and then the
  // alpha FF.
  EXPECT_EQ(at(0), (std::vector<int>{0xAA, 0x55, 0x00, 0xFF}));
  // This pixel was never drawn, so it shows background colour 9.
  EXPECT_EQ(at(1), (std::vector<int>{0x55, 0x55, 0xFF, 0xFF}));
  EXPECT_EQ(at(kScreenWidth * kScreenHeight - 1), (std::vector<int>{0xFF, 0xFF, 0x55, 0xFF}));
  // A rectangle alone lands where the whole frame has it, and nothing else is written.
  std::vector<std::uint8_t> part(rgba.size(), 0x11);
  Damage r;
  r.add(630, 470, 639, 479);
  // The pointer is to the rectangle's first pixel, not the frame's. It is a byte address, hence
  // the factor 4, while the last argument gives the row length in pixels: 640, not 2560.
  to_rgba(s, r, &part[4 * (470 * kScreenWidth + 630)], kScreenWidth);
  for (std::size_t i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    const bool inside = r.contains(static_cast<int>(i % kScreenWidth), static_cast<int>(i / kScreenWidth));
    // The filler 0x11 occurs in none of the three colours shown, so a stray write outside the
    // rectangle cannot pass for filler. ASSERT stops at the first bad pixel instead of reporting
    // up to 307200 of them.
    ASSERT_EQ(std::vector<int>(part.begin() + 4 * i, part.begin() + 4 * i + 4),
              inside ? at(i) : std::vector<int>(4, 0x11)) << i;
  }
}

TEST(SurfaceState, DefaultPaletteIsTheSixteenClassicColours) {
  const auto& p = default_palette();
  // Entries are 0xAARRGGBB with the alpha always full.
  EXPECT_EQ(p[0], 0xFF000000u);
  EXPECT_EQ(p[6], 0xFFAA5500u);  // brown, not dark yellow
  EXPECT_EQ(p[7], 0xFFAAAAAAu);
  EXPECT_EQ(p[8], 0xFF555555u);
  EXPECT_EQ(p[14], 0xFFFFFF55u);
  EXPECT_EQ(p[15], 0xFFFFFFFFu);
}

TEST(SurfaceState, CleardeviceClearsToZeroAndHomesThePosition) {
  Surface s;
  s.setbkcolor(3);
  s.setviewport(100, 100, 200, 200, 1);
  s.setcolor(5);
  // In screen coordinates this runs from (0, 0) to (200, 200), and clipping leaves the part from
  // (100, 100) on, so there is something to clear.
  s.line(-100, -100, 100, 100);
  s.moveto(40, 50);
  s.cleardevice();
  // Clearing writes index 0, not the background's index 3, which would count as drawn pixels here.
  EXPECT_EQ(count_pixels(s), 0);
  EXPECT_EQ(s.cp_x, 0);
  EXPECT_EQ(s.cp_y, 0);
  // The background colour is a setting and outlives the clearing; only the picture and the
  // position go back.
  EXPECT_EQ(s.bkcolor, 3);
}

TEST(SurfaceState, ViewportMovesTheOriginAndClips) {
  Surface s;
  // Both corners are inside, so the viewport is 10 x 10 and local x runs from 0 to 9.
  s.setviewport(100, 50, 109, 59, 1);
  EXPECT_EQ(s.cp_x, 0);
  s.putpixel(0, 0, 2);
  s.putpixel(10, 0, 2);  // just outside
  s.putpixel(-1, 0, 2);
  // Read straight from the frame, to check where the local origin lands on the screen: column 100,
  // row 50.
  EXPECT_EQ(colour_of(s.pixels[50 * kScreenWidth + 100]), 2u);
  EXPECT_EQ(count_pixels(s), 1);
  EXPECT_EQ(s.getpixel(0, 0), 2u);

  s.setviewport(100, 50, 109, 59, 0);  // no clipping: only the screen limits drawing
  s.putpixel(10, 0, 3);
  // This is (-1, -1) on the screen, one step past the corner.
  s.putpixel(-101, -51, 3);            // off the screen
  EXPECT_EQ(colour_of(s.pixels[50 * kScreenWidth + 110]), 3u);
  // The count includes the pixel drawn under the first viewport, as setting a new one leaves the
  // picture alone.
  EXPECT_EQ(count_pixels(s), 2);
  // Reading off the screen gives 0, here at screen column -1.
  EXPECT_EQ(s.getpixel(-101, 0), 0u);
}

TEST(SurfaceState, ResetRestoresTheOpeningState) {
  // The calls below move settings off their opening values first, so the checks after reset cannot
  // pass merely because nothing had changed.
  Surface s;
  s.setcolor(3);
  s.setbkcolor(2);
  s.setlinestyle(1, 0, 3);
  s.setfillstyle(4, 4);
  s.settextstyle(1, 1, 4);
  s.setviewport(1, 1, 5, 5, 0);
  s.putpixel(2, 2, 2);
  s.reset();
  EXPECT_EQ(s.color, 15);
  EXPECT_EQ(s.bkcolor, 0);
  // Style 1 had replaced the line pattern; all sixteen bits on is the solid line again.
  EXPECT_EQ(s.line_settings.pattern, 0xFFFFu);
  EXPECT_EQ(s.line_settings.thickness, 1);
  EXPECT_EQ(s.fill_settings.pattern, 1);
  EXPECT_EQ(s.fill_settings.color, 15);
  EXPECT_EQ(s.text_settings.font, 0);
  // Vertical justification opens at 2, which hangs text below the position.
  EXPECT_EQ(s.text_settings.vert, 2);
  EXPECT_EQ(s.viewport.right, kScreenWidth - 1);
  EXPECT_EQ(count_pixels(s), 0);
}

}  // namespace
}  // namespace talvenik
