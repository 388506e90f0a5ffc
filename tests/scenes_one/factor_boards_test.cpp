// The Q/N/P board (two_boxes) and the X/Y board (xy_factors).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

// Gives the number as the trace prints it in that base: 99 in base 5 is 344 (3 * 25 + 4 * 5 + 4).
// The returned string is a copy, so the local buffer may go. Its 40 chars hold a 32-bit int even
// in base 2.
std::string in_base(int v, int base) {
  char text[40];
  return itoa(v, text, base);
}

using FactorBoards = LibOneTest;

std::string at(int x, int y) { return "moveto " + num(x) + " " + num(y); }

// The (x, y) of the moveto lines just before each outtext.
std::vector<std::pair<int, int>> text_places(const Lines& lines) {
  // One entry per outtext, so that the tests can walk it with the same index as texts(). A print
  // without a moveto of its own takes the place of the last one, and (0, 0) stands until the
  // first.
  std::vector<std::pair<int, int>> out;
  int x = 0, y = 0;
  for (const auto& l : lines) {
    if (begins_with(l, "moveto ")) std::sscanf(l.c_str(), "moveto %d %d", &x, &y);
    if (begins_with(l, "outtext ")) out.emplace_back(x, y);
  }
  return out;
}

TEST_F(FactorBoards, TwoBoxesPrintsTheTablesInDrawOrderThenFlashesAndBlinksTheCrossingCell) {
  const unsigned seed = 11;
  const Lines lines = run(seed, [&] { one.two_boxes(); });
  // A second generator on the routine's seed replays its draws, so the draws below must be made in
  // the same order as the routine makes them.
  Draws draw(seed);

  const int c = draw(5);
  const Lines head(lines.begin(), lines.begin() + 12);
  EXPECT_EQ(head, (Lines{at(100, 75), "setcolor " + num(c + 1), "outtext \"Q Factors\"",
                         "setcolor " + num(c + 2), at(250, 75), "outtext \"N Factors\"",
                         "setcolor " + num(c + 3), at(400, 75), "outtext \"P Factors\"",
                         "setcolor " + num(c + 1), "setusercharsize 1 3 1 3", at(100, 100)}));

  const Lines t = texts(lines);
  const auto places = text_places(lines);
  // 3 titles, 3 tables of 3 columns by 14 rows, 10 flashed rows of 3 numbers and 6 blinks of 2
  // prints: 171. The index n runs on through these blocks.
  ASSERT_EQ(t.size(), 3u + 126 + 30 + 12);
  int value[3][3][14];  // table, column, row
  std::size_t n = 3;
  for (int table = 0; table < 3; ++table)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 14; ++j, ++n) {
        value[table][k][j] = draw(1000);
        EXPECT_EQ(t[n], num(value[table][k][j]));
        EXPECT_EQ(places[n], std::make_pair(40 * k + 100 + 150 * table, 20 * j + 100));
      }

  // The flash reprints one random column of each table, row by row.
  for (int j = 0; j < 10; ++j) {
    // This value is not compared, but leaving the draw out would put the column and the later
    // draws one place off.
    draw(15);
    const int k = draw(3);
    for (int table = 0; table < 3; ++table, ++n) {
      EXPECT_EQ(t[n], num(value[table][k][j]));
      EXPECT_EQ(places[n], std::make_pair(40 * k + 100 + 150 * table, 20 * j + 100));
    }
  }

  // Row 3 and column 1, for example, give a row box from y 155 to 175 around the text at y 160,
  // and a column box from x 283 to 313 around the N text at x 290.
  const int row = draw(12), column = draw(3);
  EXPECT_EQ(matching(lines, "rectangle "),
            (Lines{"rectangle 90 " + num(20 * row + 95) + " 510 " + num(20 * row + 115),
                   "rectangle " + num(40 * column + 243) + " 96 " +
                       num(40 * column + 273) + " 378"}));

  // Six blinks of N(column, row): black, then white, 60 ms before each.
  for (int blink = 0; blink < 12; ++blink, ++n) {
    EXPECT_EQ(t[n], num(value[1][column][row]));
    EXPECT_EQ(places[n], std::make_pair(40 * column + 250, 20 * row + 100));
  }
  // Colours are set for the titles and tables too, so the slice starts at the first box to leave
  // only those of the blinks.
  const Lines after_boxes(lines.begin() + find_line(lines, "rectangle "), lines.end());
  const Lines blink_colours = matching(after_boxes, "setcolor ");
  ASSERT_EQ(blink_colours.size(), 12u);
  EXPECT_EQ(blink_colours.front(), "setcolor 0");
  EXPECT_EQ(blink_colours.back(), "setcolor 15");
  EXPECT_EQ(count_prefix(lines, "delay 20"), 10);
  EXPECT_EQ(count_prefix(lines, "delay 60"), 12);
  EXPECT_TRUE(begins_with(lines.back(), "outtext "));

  EXPECT_EQ(one.j, row);
  EXPECT_EQ(one.k, column);
  EXPECT_EQ(one.z, 6);
  EXPECT_EQ(one.cz, value[2][2][13]);
}

TEST_F(FactorBoards, TwoBoxesRowBoxReachesRowsZeroToElevenOnly) {
  std::set<std::string> tops;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const Lines lines = run(seed, [&] { one.two_boxes(); });
    const std::string box = matching(lines, "rectangle 90 ").at(0);
    // "rectangle 90 " is 13 characters long, so the text from there to the next space is the box's
    // top edge.
    tops.insert(box.substr(13, box.find(' ', 13) - 13));
  }
  std::set<std::string> rows_0_to_11;
  for (int j = 0; j < 12; ++j) rows_0_to_11.insert(num(20 * j + 95));
  // Equal sets show two things: no seed boxes row 12 or 13, and each of the other rows turns up,
  // with tops from 95 to 315.
  EXPECT_EQ(tops, rows_0_to_11);
}

TEST_F(FactorBoards, XyFactorsPrintsBaseFiveTablesAndCarriesYCellThreeAroundIntoTheYTable) {
  const unsigned seed = 5;
  const Lines lines = run(seed, [&] { one.xy_factors(); });
  Draws draw(seed);
  // Taken only to keep the sequence in step before the table values.
  draw(5);

  const Lines t = texts(lines);
  const auto places = text_places(lines);
  int value[2][4][10];
  std::size_t n = 2;
  for (int table = 0; table < 2; ++table)
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < 10; ++j, ++n) {
        value[table][k][j] = draw(100);
        EXPECT_EQ(t[n], in_base(value[table][k][j], 5));
        EXPECT_EQ(places[n], std::make_pair(40 * k + 100 + 250 * table, 20 * j + 100));
      }
  // A print is a moveto and an outtext, so the colour of the first one after the pause stands two
  // lines before its outtext.
  EXPECT_EQ(lines[find_line(lines, "outtext ", find_line(lines, "delay 100")) - 2], "setcolor 15");

  // The highlights over their own cells, then Y(0, 3) removed in black.
  const Lines highlights(t.begin() + n, t.begin() + n + 4);
  EXPECT_EQ(highlights, (Lines{in_base(value[0][1][3], 5), in_base(value[1][1][3], 5),
                               in_base(value[0][0][3], 5), in_base(value[1][0][3], 5)}));
  EXPECT_EQ(std::vector(places.begin() + n, places.begin() + n + 4),
            (std::vector<std::pair<int, int>>{{140, 160}, {390, 160}, {100, 160}, {350, 160}}));
  n += 4;

  // The journey: a black and a yellow print per step, 20 left, 75 down,
  // 80 right, 75 up and 14 right, with a black print after each leg but
  // the last.
  const std::string v = in_base(value[1][0][3], 5);
  // 264 steps of two prints and the 4 extra black ones make 532, after the 86 prints before them.
  // The text is that of Y(0, 3), although the journey starts at x = 100, the place of X(0, 3).
  ASSERT_EQ(t.size(), n + 2 * (20 + 75 + 80 + 75 + 14) + 4);
  for (std::size_t i = n; i < t.size(); ++i) ASSERT_EQ(t[i], v) << "print " << i;
  EXPECT_EQ(places[n], std::make_pair(100, 160));
  EXPECT_EQ(places[n + 1], std::make_pair(98, 160));
  EXPECT_EQ(places.back(), std::make_pair(355, 160));
  // The trace ends on a yellow print with no black one after it, so the number stays visible at
  // its last place.
  const std::size_t last_move = lines.size() - 3;
  EXPECT_EQ(Lines(lines.begin() + last_move - 1, lines.end()),
            (Lines{"setcolor 14", at(355, 160), "outtext \"" + v + "\"", "delay 1"}));
  // std::count compares whole lines, so "delay 100" is not counted. The 189 pauses are 75 fewer
  // than the steps, the length of one vertical leg.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "delay 1"), 20 + 80 + 75 + 14);

  EXPECT_EQ(one.k, 4);
  EXPECT_EQ(one.j, 28);
  EXPECT_EQ(one.cz, value[1][3][9]);
}

}  // namespace
}  // namespace talvenik::testing
