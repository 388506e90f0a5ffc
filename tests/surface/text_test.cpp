// Text: metrics the scenes lay out by, position advance, justification,
// direction, user scaling, and a glyph for every byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/raster/surface.h"
#include "support/pixels.h"

namespace talvenik {
namespace {

using testing::count_pixels;
using testing::pixel_art;

struct Box {
  int x0 = kScreenWidth, y0 = kScreenHeight, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

Box drawn(const Surface& s) {
  Box b;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s.pixels[y * kScreenWidth + x] != Pixel{}) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

Surface styled(int font, int direction, int size) {
  Surface s;
  s.settextstyle(font, direction, size);
  return s;
}

// The title, menu and number tables are laid out with these sizes.
TEST(SurfaceText, StrokedMetricsFitTheLayouts) {
  Surface s = styled(1, 0, 4);
  EXPECT_EQ(s.textwidth("VELTROSIC "), 192);  // "GRAPHING PROGRAM" follows at x 252 = 60 + 192
  EXPECT_LE(s.textheight("M"), 40);           // size 4 at y 100 stays clear of the size-1 line at 140
  s.settextstyle(1, 0, 3);
  EXPECT_LE(s.textheight("M"), 25);  // menu lines 25 px apart
  EXPECT_GE(s.textheight("M"), 12);
  s.setusercharsize(1, 3, 1, 3);
  EXPECT_LE(s.textwidth("888"), 36);  // 3-digit numbers in 40-px columns
  EXPECT_LE(s.textheight("888"), 16);  // rows 20 px apart
  // Lines that must stay inside their boxes: text, size, x, and the first
  // x they must not reach.
  struct Fit {
    const char* text;
    int size, x, limit;
  };
  const Fit fits[] = {
      {"Veltrosic: a statistical term meaning outside the mean", 1, 50, 590},  // information page
      {"your computer was doing something very intelligent...", 1, 50, 590},
      {"Push down arrow key to make it go slower", 2, 50, 600},               // speed page
      {"ROUTINE COMPUTER DIAGNOSTIC:", 3, 100, 495},                          // diagnostic panel
      {"Program Efficiency:", 3, 120, 355},                                   // before its percentage
      {"Least Squares Normal Equations", 3, 185, 585},                        // caption boxes
      {"Normalizing Input Parameters", 3, 20, 375},
      {"Computer Response", 1, 0, 180},  // printed upwards from y 180
  };
  for (const Fit& f : fits) {
    s.settextstyle(1, 0, f.size);
    EXPECT_LT(f.x + s.textwidth(f.text), f.limit) << f.text;
  }
  int previous = 0;
  for (int size = 1; size <= 10; ++size) {
    s.settextstyle(1, 0, size);
    EXPECT_GT(s.textwidth("Hello"), previous) << size;
    previous = s.textwidth("Hello");
  }
}

TEST(SurfaceText, BitmapFontIsEightBySizeSquared) {
  for (int size : {1, 2, 5, 10}) {
    Surface s = styled(0, 0, size);
    EXPECT_EQ(s.textwidth("abc"), 24 * size);
    EXPECT_EQ(s.textheight("abc"), 8 * size);
  }
  // Size 2 is size 1 with every pixel doubled.
  Surface one = styled(0, 0, 1), two = styled(0, 0, 2);
  one.outtext("Ag");
  two.outtext("Ag");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(two.getpixel(x, y), one.getpixel(x / 2, y / 2)) << x << "," << y;
  EXPECT_EQ(styled(0, 0, 0).textheight("a"), 8);    // sizes below 1 draw as 1
  EXPECT_EQ(styled(0, 0, 99).textheight("a"), 80);  // and above 10 as 10
}

TEST(SurfaceText, LeftJustifiedHorizontalTextMovesThePosition) {
  struct Case {
    int font, direction, horiz;
    bool moves;
  };
  for (const Case c : {Case{0, 0, 0, true}, Case{1, 0, 0, true}, Case{1, 0, 1, false}, Case{1, 0, 2, false},
                       Case{1, 1, 0, false}, Case{0, 1, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "font " << c.font << " direction " << c.direction << " horiz " << c.horiz);
    Surface s = styled(c.font, c.direction, 2);
    s.settextjustify(c.horiz, 2);
    s.moveto(100, 100);
    const int w = s.textwidth("Speed");
    s.outtext("Speed");
    EXPECT_EQ(s.cp_x, c.moves ? 100 + w : 100);
    EXPECT_EQ(s.cp_y, 100);
  }
  // Letter by letter lands where the whole word would.
  Surface s = styled(1, 0, 4);
  s.moveto(60, 100);
  for (char c : std::string("VELTROSIC ")) s.outtext(std::string(1, c));
  EXPECT_EQ(s.cp_x, 252);
}

TEST(SurfaceText, JustificationPlacesTheTextAroundThePosition) {
  struct Case {
    int horiz, vert;
    const char* where;
  };
  for (const Case c : {Case{0, 2, "right of and below"}, Case{2, 2, "left of and below"},
                       Case{1, 1, "around"}, Case{0, 0, "right of and above"}}) {
    SCOPED_TRACE(c.where);
    for (int font : {0, 1}) {
      Surface s = styled(font, 0, 2);
      s.settextjustify(c.horiz, c.vert);
      s.moveto(300, 200);
      s.outtext("HEH");
      const Box b = drawn(s);
      ASSERT_FALSE(b.empty());
      const int w = s.textwidth("HEH"), h = s.textheight("HEH");
      const int left = c.horiz == 0 ? 300 : c.horiz == 1 ? 300 - w / 2 : 300 - w;
      const int top = c.vert == 2 ? 200 : c.vert == 1 ? 200 - h / 2 : 200 - h;
      // The cell runs from its top line to the baseline (the stroked font's
      // strokes end on the baseline row, h below the top; the bitmap font
      // keeps its last row for descenders). Bitmap capitals start on the top
      // line; stroked ones a third of the cell lower, below the room the
      // font keeps for accents. The glyphs sit inside the width.
      if (font == 0) {
        EXPECT_EQ(b.y0, top);
      } else {
        EXPECT_GE(b.y0, top + h / 4) << "font " << font;
        EXPECT_LE(b.y0, top + h / 2) << "font " << font;
      }
      EXPECT_LE(b.y1, top + h) << "font " << font;
      EXPECT_GE(b.y1, top + h - 2 - h / 8) << "font " << font;
      EXPECT_GE(b.x0, left) << "font " << font;
      EXPECT_LE(b.x1, left + w - 1) << "font " << font;
      EXPECT_LE(b.x0, left + w / 8) << "font " << font;
    }
  }
}

TEST(SurfaceText, VerticalTextReadsBottomToTop) {
  for (int font : {0, 1}) {
    Surface s = styled(font, 1, 2);
    s.moveto(100, 300);
    s.outtext("LONG WORD");
    const Box b = drawn(s);
    const int w = s.textwidth("LONG WORD"), h = s.textheight("LONG WORD");
    // Left and top justified, the turned text's box hangs right of and below
    // the position, the tops of the letters facing it; the writing climbs
    // from the box's bottom back up to the position.
    EXPECT_GE(b.x0, 100) << font;
    EXPECT_LE(b.x1, 100 + h) << font;
    EXPECT_GE(b.y0, 300) << font;
    EXPECT_LE(b.y1, 300 + w) << font;
    EXPECT_LE(b.y0, 300 + w / 8) << font;
    EXPECT_GT(b.y1 - b.y0, 3 * (b.x1 - b.x0)) << font;
  }
  // The direction the scenes call 2 draws as horizontal text.
  Surface two = styled(1, 2, 1), zero = styled(1, 0, 1);
  two.outtext("abc");
  zero.outtext("abc");
  EXPECT_EQ(two.pixels, zero.pixels);
}

TEST(SurfaceText, UserSizeAppliesAtOnceUntilTheNextStyle) {
  Surface s = styled(1, 0, 4);
  const int full = s.textwidth("123456");
  s.setusercharsize(1, 3, 1, 3);
  EXPECT_NEAR(s.textwidth("123456"), full / 3, 1);
  s.setusercharsize(2, 1, 1, 2);  // widths and heights scale apart
  EXPECT_NEAR(s.textwidth("123456"), full * 2, 1);
  EXPECT_NEAR(s.textheight("1"), styled(1, 0, 4).textheight("1") / 2, 1);
  s.settextstyle(1, 0, 1);
  EXPECT_EQ(s.textwidth("123456"), styled(1, 0, 1).textwidth("123456"));
  // The bitmap font keeps its size.
  Surface b = styled(0, 0, 1);
  b.setusercharsize(1, 3, 1, 3);
  EXPECT_EQ(b.textwidth("12"), 16);
}

// Each axis takes its own ratio, whatever was drawn before: the drawn box of
// a line at a user scale is the full-size box scaled on each axis, and the
// same scale after another draws the same pixels again.
TEST(SurfaceText, UserScalesKeepToTheirAxes) {
  struct Scale {
    int multx, divx, multy, divy;
  };
  const Scale scales[] = {{2, 1, 1, 2}, {1, 2, 3, 1}, {5, 3, 1, 4}, {1, 1, 1, 1}, {3, 1, 3, 1}};
  const auto draw = [](const Scale& k) {
    Surface s = styled(1, 0, 4);
    s.setusercharsize(k.multx, k.divx, k.multy, k.divy);
    s.moveto(10, 10);
    s.outtext("HEH");
    return s;
  };
  const Box full = drawn(draw({1, 1, 1, 1}));
  for (const Scale& k : scales) {
    const Surface first = draw(k);
    const Box b = drawn(first);
    const double sx = static_cast<double>(k.multx) / k.divx, sy = static_cast<double>(k.multy) / k.divy;
    EXPECT_NEAR(b.x1 - b.x0, (full.x1 - full.x0) * sx, 2 + sx) << k.multx << "/" << k.divx;
    EXPECT_NEAR(b.y1 - b.y0, (full.y1 - full.y0) * sy, 2 + sy) << k.multy << "/" << k.divy;
    for (const Scale& other : scales) draw(other);
    EXPECT_EQ(draw(k).pixels, first.pixels) << k.multx << "/" << k.divx << " " << k.multy << "/" << k.divy;
  }
}

TEST(SurfaceText, HugeScalesAndLongTextStayCheap) {
  Surface s = styled(1, 0, 1);
  s.setusercharsize(30000, 1, 30000, 1);
  s.moveto(-100000, -100000);
  s.outtext("WWW");
  s.settextstyle(0, 1, 10);
  s.moveto(0, 0);  // a column of 20000 blocks hanging from the top row
  s.outtext(std::string(20000, '\xDB'));
  EXPECT_GT(count_pixels(s), 0);
}

// Every byte 0x20..0xFF must draw as a glyph of its own: no blanks (except
// the two spaces) and no two alike, so no letter stands in for another.
TEST(SurfaceText, EveryByteHasItsOwnGlyph) {
  for (int font : {0, 1}) {
    std::set<std::string> seen;
    for (int c = 0x21; c <= 0xFE; ++c) {
      Surface s = styled(font, 0, font == 0 ? 1 : 4);
      s.moveto(20, 20);
      s.outtext(std::string(1, static_cast<char>(c)));
      const std::string picture = pixel_art(s, 0, 0, 80, 80);
      EXPECT_GT(count_pixels(s), 0) << "font " << font << " byte " << std::hex << c;
      EXPECT_TRUE(seen.insert(picture).second) << "font " << font << " byte " << std::hex << c << " repeats a glyph";
    }
    for (int c : {0x20, 0xFF, 0x01, 0x1F}) {
      Surface s = styled(font, 0, 1);
      s.outtext(std::string(1, static_cast<char>(c)));
      EXPECT_EQ(count_pixels(s), 0) << std::hex << c;
      EXPECT_GT(s.cp_x, 0);
    }
  }
}

// A caret reads as a caret, not as an arrow: a chevron in the upper part of
// the capitals' height (an arrow's stem reaches the baseline) whose lowest
// row is its two feet, with nothing between them.
TEST(SurfaceText, CaretIsAChevronWithoutAStem) {
  for (int font : {0, 1}) {
    SCOPED_TRACE("font " + std::to_string(font));
    Surface capital = styled(font, 0, 4);
    capital.moveto(20, 20);
    capital.outtext("H");
    Surface caret = styled(font, 0, 4);
    caret.moveto(20, 20);
    caret.outtext("^");
    const Box h = drawn(capital), c = drawn(caret);
    ASSERT_FALSE(c.empty());
    EXPECT_LT(c.y1, h.y0 + 2 * (h.y1 - h.y0) / 3);
    const int middle = (c.x0 + c.x1) / 2;
    std::string feet;
    for (int x = c.x0; x <= c.x1; ++x) feet += caret.pixels[c.y1 * kScreenWidth + x] != Pixel{} ? '#' : '.';
    EXPECT_EQ(feet[0], '#') << feet;
    EXPECT_EQ(feet.back(), '#') << feet;
    EXPECT_EQ(feet[static_cast<std::size_t>(middle - c.x0)], '.') << feet;
  }
}

// A glyph wholly inside the clip is drawn from the pixels kept for its
// style; one the clip cuts is drawn stroke by stroke. Cut at every few
// pixels across a line, from each side, the picture inside the viewport must
// be the uncut picture there, whatever the size, scale or direction, and
// nothing outside it.
TEST(SurfaceText, CutGlyphsKeepTheirUncutPixels) {
  struct Style {
    int direction, size, multx, divx, multy, divy;  // size 0: the user scale
  };
  const Style styles[] = {{0, 1, 1, 1, 1, 1}, {0, 3, 1, 1, 1, 1}, {0, 4, 1, 1, 1, 1},
                          {1, 1, 1, 1, 1, 1}, {1, 4, 1, 1, 1, 1}, {0, 6, 1, 1, 1, 1},
                          {0, 0, 1, 3, 1, 3}, {1, 0, 5, 3, 2, 7}, {0, 0, 7, 8, 3, 2}};
  const int x = 37, y = 61;
  for (const Style& k : styles) {
    SCOPED_TRACE("direction " + std::to_string(k.direction) + " size " + std::to_string(k.size) + " user " +
                 std::to_string(k.multx) + "/" + std::to_string(k.divx) + " " + std::to_string(k.multy) + "/" +
                 std::to_string(k.divy));
    const auto draw = [&](int left, int top, int right, int bottom) {
      Surface s = styled(1, k.direction, std::max(k.size, 1));
      if (k.size == 0) s.setusercharsize(k.multx, k.divx, k.multy, k.divy);
      s.setviewport(left, top, right, bottom, 1);
      s.moveto(x - left, y - top);
      s.outtext("Wavy HEX 1987 {jq} aHEy 789");
      s.outtext("@&%");  // goes on from where the first left off
      return s;
    };
    const Surface whole = draw(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    const Box b = drawn(whole);
    ASSERT_FALSE(b.empty());
    for (int side = 0; side < 4; ++side) {
      const bool across = side < 2;  // the cut runs down the screen
      const int from = across ? b.x0 : b.y0, to = across ? b.x1 : b.y1;
      for (int cut = from; cut <= to; cut += 3) {
        int l = 0, t = 0, r = kScreenWidth - 1, btm = kScreenHeight - 1;
        (side == 0 ? r : side == 1 ? l : side == 2 ? btm : t) = cut;
        const Surface s = draw(l, t, r, btm);
        int wrong = 0;
        for (int py = b.y0; py <= b.y1; ++py)
          for (int px = b.x0; px <= b.x1; ++px) {
            const bool inside = px >= l && px <= r && py >= t && py <= btm;
            const std::size_t i = static_cast<std::size_t>(py * kScreenWidth + px);
            wrong += s.pixels[i] != (inside ? whole.pixels[i] : to_pixel(0));
          }
        EXPECT_EQ(wrong, 0) << "side " << side << " cut at " << cut;
        EXPECT_EQ(count_pixels(s), count_pixels(s, 15));
      }
    }
  }
}

TEST(SurfaceText, ClipsToTheViewport) {
  Surface s = styled(1, 0, 4);
  s.setviewport(100, 100, 119, 119, 1);
  s.moveto(-5, -5);
  s.outtext("WMW");
  const Box b = drawn(s);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.x0, 100);
  EXPECT_GE(b.y0, 100);
  EXPECT_LE(b.x1, 119);
  EXPECT_LE(b.y1, 119);
}

}  // namespace
}  // namespace talvenik
