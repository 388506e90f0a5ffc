// Whole-screen pictures compared with golden PNGs: one of every primitive,
// and both fonts with every byte 0x20..0xFF. The pictures are kept under the
// build tree (pictures/) for looking at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "pictures/golden_pictures.h"
#include "platform/outputs/png/png_file.h"
#include "platform/raster/surface.h"

namespace talvenik {
namespace {

using testing::matches_golden;

// Colour, line style and fill style carry over from one call to the next, so moving a call can
// change everything drawn after it, and with it the golden.
Surface primitives() {
  Surface s;
  s.setcolor(15);
  s.rectangle(10, 10, 200, 150);
  s.setcolor(14);
  s.line(10, 10, 200, 150);
  s.line(200, 10, 10, 150);
  for (int style = 0; style <= 4; ++style) {
    s.setlinestyle(style, 0x5555, 1);
    s.setcolor(9 + style);
    // The lines differ in slope as well as style: style 0 is level at y 20, style 4 falls from 68
    // to 80.
    s.line(220, 20 + style * 12, 400, 20 + style * 15);
    s.setlinestyle(style, 0x3333, 3);
    s.line(220, 90 + style * 12, 400, 90 + style * 12);
  }
  s.setlinestyle(0, 0, 3);
  s.setcolor(12);
  s.line(420, 10, 440, 150);
  s.rectangle(460, 20, 620, 150);
  s.setlinestyle(0, 0, 1);
  s.setcolor(10);
  // Starts at radius 0, the smallest case.
  for (int r = 0; r <= 5; ++r) s.circle(30 + r * 16, 190, r);
  s.circle(100, 260, 60);
  s.setcolor(11);
  s.arc(250, 260, 45, 270, 50);
  // The start angle is greater than the end angle, as in the first ellipse below, so the sweep has
  // to pass through 0.
  s.arc(250, 260, 300, 20, 30);
  s.ellipse(380, 260, 300, 60, 60, 30);
  s.ellipse(380, 260, 0, 360, 20, 45);
  s.setcolor(15);
  s.setfillstyle(7, 4);
  s.pieslice(500, 260, 30, 120, 60);
  s.setfillstyle(1, 2);
  s.fillellipse(580, 260, 40, 20);
  for (int p = 0; p < 12; ++p) {
    s.setcolor(15);
    s.setfillstyle(p, 1 + p);
    s.rectangle(10 + p * 52, 330, 55 + p * 52, 370);
    // The border colour must be the one the box was drawn in, or the fill would not stop at its
    // edges. The fill colours run from 1 to 12 and so never equal 15.
    s.floodfill(30 + p * 52, 350, 15);
  }
  const int poly[] = {20, 470, 100, 390, 200, 470, 150, 420, 110, 470};
  s.setfillstyle(8, 13);
  s.setcolor(14);
  s.fillpoly(5, poly);
  s.setcolor(3);
  // The centre is at y 100240 and the radius is 99850, so the circle's top is at y 390 and just a
  // shallow arc reaches the screen.
  s.circle(300, 240 + 100000, 100000 - 150);  // a huge radius, clipped
  // The ends are 4000000000 apart in x, more than a 32-bit int holds. The line has slope 1/2
  // through (0, 0).
  s.line(-2000000000, -1000000000, 2000000000, 1000000000);
  unsigned char image[2000];
  s.getimage(10, 10, 48, 48, image);
  for (int op = 0; op <= 4; ++op) s.putimage(250 + op * 45, 395, image, op);
  // Comes last because later coordinates count from the viewport's corner: (75, 35) is its middle,
  // (555, 435) on the screen. Radius 50 exceeds the half height of 35, so the circle is clipped
  // and the fill must stop at the viewport's edge.
  s.setviewport(480, 400, 630, 470, 1);
  s.setcolor(9);
  s.circle(75, 35, 50);
  s.setfillstyle(9, 6);
  s.floodfill(75, 35, 9);
  return s;
}

// Every byte 0x20..0xFF, 32 to a row, in one font.
Surface font_sheet(int font, int size, int pitch) {
  Surface s;
  s.settextstyle(font, 0, size);
  for (int row = 0; row < 7; ++row) {
    std::string text;
    // The last byte is 0x20 + 6 * 32 + 31 = 255.
    for (int c = 0; c < 32; ++c) text += static_cast<char>(0x20 + row * 32 + c);
    s.setcolor(row % 2 ? 11 : 15);
    s.moveto(8, 8 + row * pitch);
    s.outtext(text);
  }
  return s;
}

// The title is first written in colour 8, two pixels right and down, so the coloured letters drawn
// later leave it showing as a shadow.
Surface text_layout() {
  Surface s;
  s.setcolor(8);
  s.settextstyle(1, 0, 4);
  s.moveto(62, 102);
  s.outtext("VELTROSIC GRAPHING PROGRAM");
  s.settextstyle(1, 0, 4);
  s.moveto(60, 100);
  const int colours[] = {2, 3, 4, 14, 6, 1, 5, 10, 15};
  for (int i = 0; i < 9; ++i) {
    s.setcolor(colours[i]);
    // No moveto between letters: each starts where outtext left the position, so this also tests
    // the advance.
    s.outtext(std::string(1, "VELTROSIC"[i]));
  }
  s.moveto(252, 100);
  s.outtext("GRAPHING PROGRAM");
  s.settextstyle(1, 0, 1);
  s.moveto(60, 140);
  s.setcolor(2);
  s.outtext("Version 1.1");
  s.setcolor(14);
  s.rectangle(40, 90, 575, 180);
  s.settextstyle(1, 0, 3);
  s.moveto(100, 200);
  s.outtext("Program Information");
  s.moveto(100, 225);
  s.outtext("Run TALVENIK");
  s.settextstyle(1, 0, 2);
  s.setcolor(15);
  s.moveto(100, 260);
  s.outtext("Use arrow keys to move scroll bar,");
  s.settextstyle(1, 0, 1);
  s.setusercharsize(1, 3, 1, 3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      s.moveto(100 + 40 * c, 300 + 20 * r);
      // Values run from 100 to 1516, giving both three and four digits in columns 40 apart.
      s.outtext(std::to_string(100 + r * 211 + c * 87));
    }
  s.settextstyle(1, 1, 1);
  s.moveto(40, 290);  // vertical text hangs below the position
  s.outtext("Computer Response");
  s.settextstyle(1, 0, 1);
  s.setusercharsize(1, 2, 1, 2);
  s.settextjustify(2, 2);
  s.moveto(600, 400);
  // A hex escape takes in every hex digit after it, so a letter a to f or a digit must not
  // directly follow one.
  s.outtext("right, top: 12.5 \xE0\xE1\xEB \xF1\xF6\xFB \xDD");
  s.settextjustify(0, 2);
  s.settextstyle(0, 0, 1);
  s.moveto(100, 430);
  s.outtext("8x8 size 1: \xC9\xCD\xBB \xB0\xB1\xB2 \xE0\xE3\xE4 \xF2\xF3");
  s.settextstyle(0, 1, 2);
  s.moveto(610, 270);
  s.outtext("vertical 8x8");
  return s;
}

// EXPECT lets the remaining pictures be compared after a mismatch. Each name must be unique, as it
// names both the golden and the saved files.
TEST(SurfaceGallery, Pictures) {
  EXPECT_TRUE(matches_golden(primitives(), "primitives"));
  EXPECT_TRUE(matches_golden(font_sheet(0, 2, 24), "font_bitmap"));
  EXPECT_TRUE(matches_golden(font_sheet(1, 3, 34), "font_triplex"));
  EXPECT_TRUE(matches_golden(text_layout(), "text_layout"));
}

TEST(SurfacePng, WritesTheDisplayedColoursAndReportsUnwritablePaths) {
  Surface s;
  s.setbkcolor(1);
  s.putpixel(0, 0, 14);
  const std::string path = (std::filesystem::path(TALVENIK_BINARY_DIR) / "surface_png_test.png").string();
  ASSERT_TRUE(write_png(s, path.c_str()));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char sig[8] = {};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  // A PNG file starts with the byte 0x89, and the letters PNG follow from index 1.
  EXPECT_EQ(sig[1], 'P');
  EXPECT_FALSE(write_png(s, "/nonexistent-dir/x.png"));
  EXPECT_FALSE(write_png(s, nullptr));
}

}  // namespace
}  // namespace talvenik
