// The effects that read the picture back, on small known pictures: where the
// mirrored, copied and recoloured pixels land, what they leave alone, and the
// colour of the rings that sample the pixel under their centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

class PixelEffects : public StageCTest {
 protected:
  void put(int x, int y, int c) { screen().putpixel(x, y, c); }
  int at(int x, int y) { return static_cast<int>(screen().getpixel(x, y)); }
  void paint(int left, int top, int right, int bottom, int c) {
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) put(x, y, c);
  }
  int count_in(int left, int top, int right, int bottom, int c) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) n += at(x, y) == c;
    return n;
  }
};

// Row y goes to row 471 - y, one column to the left; column 578 is read and
// not written, 579 neither, and column 29 takes the mirror of column 30.
TEST_F(PixelEffects, ReverseYMirrorTurnsThePlotAreaUpsideDownOneColumnLeft) {
  put(100, 100, 4), put(101, 100, 4), put(100, 101, 4), put(100, 102, 2);
  put(30, 30, 14), put(578, 440, 3), put(579, 200, 5), put(29, 200, 6);
  run_on_picture(15, 1);
  EXPECT_TRUE(pixels_match(screen(), 98, 368, R"(
      ....
      .2..
      .4..
      .44.
      ....)"));
  EXPECT_TRUE(pixels_match(screen(), 98, 98, R"(
      ....
      ....
      ....
      ....)"));
  EXPECT_EQ(at(29, 441), 14);
  EXPECT_EQ(at(577, 31), 3);
  EXPECT_EQ(at(578, 440), 3);
  EXPECT_EQ(at(579, 200), 5);
  EXPECT_EQ(at(29, 200), 0);
  EXPECT_EQ(std::vector<int>({f.k, f.j}), std::vector<int>({579, 441}));
}

// The even rows 30..428 are copied one left and three up onto the odd rows,
// up to column 584; the even rows themselves stay.
TEST_F(PixelEffects, LostReferenceGhostCopiesEvenRowsOntoOddOnes) {
  paint(200, 100, 200, 105, 14);
  put(584, 300, 9), put(585, 300, 9);
  run_on_picture(16, 1);
  EXPECT_TRUE(pixels_match(screen(), 199, 96, R"(
      ..
      e.
      ..
      e.
      .e
      e.
      .e
      ..
      .e
      ..)"));
  EXPECT_EQ(at(583, 297), 9);
  EXPECT_EQ(at(584, 297), 0);
}

// Colour n becomes cy - n modulo 16 over the plot area, the erased axes
// included; nothing outside it changes.
TEST_F(PixelEffects, OffsetZRecolourSubtractsEveryColourFromTheOffset) {
  for (const int cy : {0, 5}) {
    SCOPED_TRACE("cy " + num(cy));
    SetUp();
    screen().cleardevice();
    const unsigned seed = seed_where([&](Draws& d) { return d(16) == cy; });
    setcolor(7);
    lines_draw();
    for (int n = 0; n < 16; ++n) put(100 + n, 200, n);
    put(600, 200, 7);
    run_on_picture(17, seed);
    for (int n = 0; n < 16; ++n) EXPECT_EQ(at(100 + n, 200), (cy - n + 16) % 16) << "colour " << n;
    EXPECT_EQ(at(30, 200), cy);   // the vertical axis, erased first
    EXPECT_EQ(at(30, 441), 0);    // the horizontal axis lies below the plot area
    EXPECT_EQ(at(600, 200), 7);
    EXPECT_EQ(f.cy, cy);
  }
}

// A bright pixel paints the two below it in a random colour 1..15, and the
// streak runs on while the colours it reads are 7 or above; dim pixels stay.
TEST_F(PixelEffects, FreezingDripRunsDownFromBrightPixels) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + num(seed));
    SetUp();
    screen().cleardevice();
    put(200, 100, 15), put(300, 100, 6);
    run_on_picture(18, seed);

    std::vector<int> column(445, 0);
    column[100] = 15;
    Draws d(seed);
    for (int y = 100; y <= 440; ++y)
      if (column[static_cast<std::size_t>(y)] >= 7) {
        const int c = d(15) + 1;
        column[static_cast<std::size_t>(y) + 1] = column[static_cast<std::size_t>(y) + 2] = c;
      }
    for (int y = 100; y <= 442; ++y) ASSERT_EQ(at(200, y), column[static_cast<std::size_t>(y)]) << "y " << y;
    EXPECT_EQ(at(300, 100), 6);
    EXPECT_EQ(at(300, 101), 0);
  }
}

// Over black every ring is blue (1); over white it is drawn in 16, black.
TEST_F(PixelEffects, SampledRingsAreOneColourAboveTheirCentre) {
  struct Case {
    int value, under;
    const char* colour;
  };
  for (const Case c : {Case{19, 0, "setcolor 1"}, Case{19, 15, "setcolor 16"}, Case{37, 0, "setcolor 1"},
                       Case{37, 15, "setcolor 16"}}) {
    SCOPED_TRACE("value " + num(c.value) + " over " + num(c.under));
    SetUp();
    screen().cleardevice();
    paint(0, 0, 639, 479, c.under);
    const Lines lines = run_on_picture(c.value, 3);
    const Lines colours = matching(lines, "setcolor ");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(count_prefix(colours, c.colour), static_cast<int>(colours.size()));
    for (const auto& g : args_of(lines, "getpixel ")) EXPECT_EQ(g[2], c.under);
  }
}

// The rings of value 19 sit every 6 pixels with radius 3; a white centre
// gives a black ring, which cuts into the blue ring drawn above it.
TEST_F(PixelEffects, ProbeRingGridOverAWhitePixel) {
  put(36, 36, 15);
  const Lines lines = run_on_picture(19, 1);
  const std::size_t probe = find_line(lines, "getpixel 36 36 ");
  ASSERT_NE(probe, npos);
  EXPECT_EQ(Lines(lines.begin() + static_cast<long>(probe), lines.begin() + static_cast<long>(probe) + 3),
            (Lines{"getpixel 36 36 15", "setcolor 16", "circle 36 36 3"}));
  EXPECT_EQ(at(36, 36), 15);
  EXPECT_EQ(at(36, 33), 0);  // shared with the ring at (36, 30), drawn before
  EXPECT_EQ(at(36, 27), 1);
}

// Value 37's lattice: spacing cy = 20..39 from its one draw, radius cy / 2.
TEST_F(PixelEffects, SampledCircleLatticeSpacingAndRadius) {
  for (unsigned seed : {1u, 8u, 40u}) {
    SetUp();
    const int cy = Draws(seed)(20) + 20;
    const auto circles = args_of(run_on_picture(37, seed), "circle ");
    const int columns = (590 - 30 + cy - 1) / cy, rows = (441 - 30 + cy - 1) / cy;
    ASSERT_EQ(circles.size(), static_cast<std::size_t>(columns * rows)) << "cy " << cy;
    EXPECT_EQ(circles[1], (Args{30, 30 + cy, cy / 2}));
    EXPECT_EQ(circles[static_cast<std::size_t>(rows)], (Args{30 + cy, 30, cy / 2}));
  }
}

// Grid rows and columns every cw pixels are recoloured to cy - colour; where
// they cross the pixel is recoloured twice and keeps its colour.
TEST_F(PixelEffects, OffsetRecolourGridGivesCrossingsTheirColourBack) {
  const unsigned seed = seed_where([](Draws& d) { return d(16) == 5 && d(10) + 2 == 7; });
  paint(100, 100, 299, 299, 9);
  run_on_picture(27, seed);
  EXPECT_EQ(f.cw, 7);
  const int recoloured = (5 - 9 + 16) % 16;
  // Grid lines at 30 + 7n: rows and columns 100, 107, ..., 296 (29 each).
  EXPECT_EQ(at(107, 150), recoloured);
  EXPECT_EQ(at(150, 107), recoloured);
  EXPECT_EQ(at(107, 107), 9);
  EXPECT_EQ(at(108, 108), 9);
  EXPECT_EQ(count_in(100, 100, 299, 299, recoloured), 29 * 200 + 29 * 200 - 2 * 29 * 29);
  // Black pixels on the grid become cy, the last grid row is 436 and the
  // last column 576.
  EXPECT_EQ(at(31, 436), 5);
  EXPECT_EQ(at(576, 31), 5);
  EXPECT_EQ(at(31, 437), 0);
}

}  // namespace
}  // namespace talvenik::testing
