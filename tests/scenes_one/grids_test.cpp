// The recoloured square grid, the coloured box grid and the checker board.
#include <gtest/gtest.h>

#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Grids = LibOneTest;

// Replays each seed through Draws beside the routine, so the expected colours and places come from
// the same random sequence as the trace. The draws must therefore be taken in the routine's own
// order, and a test that looks only at a later stage has to skip the earlier ones. Most checks
// compare trace lines; the last ones in several tests read the loop counters the routine leaves in
// the scene.
TEST_F(Grids, SquarePatternDrawsTheGridThenFillsSolidAndPatternedSquares) {
  const unsigned seed = 61;
  const int c = Draws(seed)(14);
  const Lines lines = run(seed, [&] { one.square_pattern(); });

  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"setcolor 0", "line 30 441 580 441", "setcolor " + num(c + 1)}));
  const auto squares = args_of(lines, "rectangle ");
  ASSERT_EQ(squares.size(), 63u);
  EXPECT_EQ(squares.front(), (Args{30, 30, 90, 90}));
  EXPECT_EQ(squares.back(), (Args{510, 390, 570, 450}));
  const Lines styles = matching(lines, "setfillstyle ");
  ASSERT_EQ(styles.size(), 25u);
  for (int j = 0; j < 13; j++) EXPECT_EQ(styles[j], "setfillstyle 1 " + num(c + 2));
  for (int j = 1; j <= 12; j++) EXPECT_EQ(styles[12 + j], "setfillstyle " + num(j) + " " + num(j + 1));
  for (const auto& f : args_of(lines, "floodfill ")) EXPECT_EQ(f[2], c + 1);
}

TEST_F(Grids, SquarePatternRewritesEveryStripPixelBlackOnesInTheStripColour) {
  const unsigned seed = 62;
  Draws d(seed);
  // The strip colours come after 51 other draws: one for the grid colour, then two for each of the
  // 13 solid and 12 patterned squares.
  d.skip(1 + 2 * 13 + 2 * 12);
  std::vector<int> strip_colour(18);
  for (int& s : strip_colour) s = d(15);
  const Lines lines = run(seed, [&] { one.square_pattern(); });

  const std::size_t first = find_line(lines, "getpixel ");
  ASSERT_NE(first, npos);
  // Eighteen strips of 421 rows by 30 columns, with a read and a write per pixel, and nothing may
  // follow them.
  ASSERT_EQ(lines.size() - first, 2u * 18 * 421 * 30);
  // Strip by strip, row by row, left to right: each pixel read then written.
  for (int x = 1, i = int(first); x <= 18; x++)
    for (int k = 30; k <= 450; k++)
      for (int j = 30 * x; j <= 30 * x + 29; j++, i += 2) {
        const Args got = args(lines[i]), put = args(lines[i + 1]);
        ASSERT_EQ((Args{got[0], got[1]}), (Args{j, k}));
        // Only pixels read as 0 take the strip colour; any other is written back unchanged.
        const long expected = got[2] == 0 ? strip_colour[x - 1] : got[2];
        ASSERT_EQ(put, (Args{j, k, expected})) << lines[i];
      }
  EXPECT_EQ(one.x, 19);
  EXPECT_EQ(one.k, 451);
  // The routine reuses c for the strip colours, so the grid colour is gone by the end.
  EXPECT_EQ(one.c, strip_colour.back());
}

TEST_F(Grids, ColorBoxesOutlinesFourteenByTenSquaresInAnyColour) {
  const unsigned seed = 63;
  const Lines lines = run(seed, [&] { one.color_boxes(); });
  ASSERT_EQ(lines.size(), 140u * 6);
  Draws d(seed);
  std::size_t at = 0;
  for (int k = 30; k <= 390; k += 40)
    for (int j = 30; j <= 550; j += 40, at += 6)
      EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + 6),
                (Lines{"setcolor " + num(d(16)), "moveto " + num(j) + " " + num(k), "linerel 36 0", "linerel 0 36",
                       "linerel -36 0", "linerel 0 -36"}));
  // Both counters stop one step of 40 past the last box: 550 + 40 and 390 + 40.
  EXPECT_EQ(one.j, 590);
  EXPECT_EQ(one.k, 430);
}

TEST_F(Grids, CheckerBoardFillsEachCellWithItsOwnPatternInsideWhiteLines) {
  const unsigned seed = 64;
  Draws d(seed);
  const int c = d(15), cx = d(200), cz = d(3);
  const Lines lines = run(seed, [&] { one.checker_board(); });

  EXPECT_EQ(lines.front(), "setcolor 15");
  const auto segments = args_of(lines, "line ");
  ASSERT_EQ(segments.size(), 12u);
  EXPECT_EQ(segments[0], (Args{cx + 50, 250, cx + 210, 100}));
  EXPECT_EQ(segments[11], (Args{cx + 200, 100, cx + 360, 250}));
  // Skips the white setcolor and the 12 lines, leaving a style and a fill for each cell plus one
  // closing style.
  const Lines after(lines.begin() + 13, lines.end());
  ASSERT_EQ(after.size(), 2u * 25 + 1);
  for (int k = 0, i = 0; k <= 4; k++)
    for (int j = 0; j <= 4; j++, i += 2) {
      EXPECT_EQ(after[i], "setfillstyle " + num(j + k + cz + 1) + " " + num(j + k + cz));
      // A step in j goes 30 right and 30 down, a step in k 30 right and 30 up, so the cells form a
      // diamond: j = k = 4 fills at cx + 300, 250.
      EXPECT_EQ(args(after[i + 1]), (Args{cx + 30 * j + 30 * k + 60, 250 + 30 * j - 30 * k, 15}));
    }
  EXPECT_EQ(after.back(), "setfillstyle 1 " + num(c + 1));
}

}  // namespace
}  // namespace talvenik::testing
