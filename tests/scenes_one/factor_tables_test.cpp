// The three-factor and xyz tables and the binary access table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using FactorTables = LibOneTest;

std::string setcolor_line(int c) { return "setcolor " + num(c); }

// Each outtext with the (x, y) of the moveto before it.
struct Print {
  long x, y;
  std::string text;
};
// Pairs each print with the place in force, which lasts until the next moveto.
std::vector<Print> prints(const Lines& lines) {
  std::vector<Print> out;
  long x = 0, y = 0;
  for (const auto& l : lines) {
    if (begins_with(l, "moveto ")) {
      x = args(l)[0];
      y = args(l)[1];
    } else if (begins_with(l, "outtext \"")) {
      // The opening part with its quote is 9 characters and the closing quote one more: a line of
      // 12 characters showing "42" leaves just the 42.
      out.push_back({x, y, l.substr(9, l.size() - 10)});
    }
  }
  return out;
}

// The rectangles of the three boxes around cell (column, row), one per table.
Lines cell_boxes(int column, int row, int height) {
  // The left edge lies 5 left of the cell's text and the top on the text's own y. Column 2, row 3,
  // height 12 gives x 175 to 205, 325 to 355 and 475 to 505, with y 160 to 172.
  Lines out;
  for (int t = 0; t < 3; t++) {
    const int left = 40 * column + 95 + 150 * t, top = 20 * row + 100;
    out.push_back("rectangle " + num(left) + " " + num(top) + " " + num(left + 30) + " " + num(top + height));
  }
  return out;
}

// n must not exceed the number of lines, or the range would start before the first one.
Lines tail(const Lines& lines, std::size_t n) { return Lines(lines.end() - n, lines.end()); }

// Every reprint (a print at a place printed before) shows the text first shown there.
int check_reprints(const std::vector<Print>& ps) {
  std::map<std::pair<long, long>, std::string> first;
  int reprints = 0;
  for (const Print& p : ps) {
    // emplace leaves an existing entry alone, so later prints are compared with the first text at
    // their place and not with each other. The returned count lets the caller catch a reprint that
    // is missing or that landed on a fresh place.
    const auto [it, fresh] = first.emplace(std::pair{p.x, p.y}, p.text);
    if (!fresh) {
      EXPECT_EQ(p.text, it->second) << "at " << p.x << "," << p.y;
      reprints++;
    }
  }
  return reprints;
}

TEST_F(FactorTables, ThreeFactorsTitlesItsTablesInGreekAndFillsThemColumnByColumn) {
  const unsigned seed = 21;
  Draws d(seed);
  const int c = d(5);
  const Lines lines = run(seed, [&] { one.three_factors(); });

  const Lines head(lines.begin(), lines.begin() + 11);
  // The doubled backslash is a literal one: the trace shows such a byte as the four characters
  // \xe0.
  EXPECT_EQ(head, (Lines{"moveto 100 75", setcolor_line(c + 1), "outtext \"\\xe0 Factors\"", setcolor_line(c + 2),
                         "moveto 250 75", "outtext \"\\xe1 Factors\"", setcolor_line(c + 3), "moveto 400 75",
                         "outtext \"\\xeb Factors\"", setcolor_line(c + 1), "setusercharsize 1 3 1 3"}));
  const auto ps = prints(lines);
  ASSERT_EQ(ps.size(), 3u + 3 * 42 + 10 * 3);
  // Column k, row j of table t at (40 k + 100 + 150 t, 20 j + 100).
  for (int t = 0; t < 3; t++)
    for (int k = 0; k < 3; k++)
      for (int j = 0; j < 14; j++) {
        // The 3 titles come first, then 42 numbers per table and 14 per column. Table 1, column 2,
        // row 5 is print 3 + 42 + 28 + 5 = 78, at (330, 200).
        const Print& p = ps[3 + 42 * t + 14 * k + j];
        EXPECT_EQ(p.x, 40 * k + 100 + 150 * t);
        EXPECT_EQ(p.y, 20 * j + 100);
        EXPECT_EQ(p.text, num(d(1000)));
      }
  // The flashes reprint the numbers already shown in those cells, rows 0..9.
  EXPECT_EQ(check_reprints(ps), 30);
  for (int j = 0; j < 10; j++) EXPECT_EQ(ps[3 + 126 + 3 * j].y, 20 * j + 100);
}

TEST_F(FactorTables, ThreeFactorsMarksTwoCellsAndKeepsTheModuleVariablesItHides) {
  // These four must read the same after the run, which shows that the routine's own numbers and
  // counters do not reach them. j is left out because it comes back holding the marked row.
  one.c = 3;
  one.k = -4;
  one.cx = 99;
  one.cz = 77;
  const unsigned seed = 22;
  Draws d(seed);
  // 154 draws come before the two rows: the colour, the 126 numbers, two for each flashed row and
  // seven more. Both rows are drawn from the full 14, so they may coincide.
  d.skip(1 + 126 + 2 * 10 + 7);
  const int row = d(14), other = d(14);
  const Lines lines = run(seed, [&] { one.three_factors(); });

  const Lines delays = matching(lines, "delay ");
  EXPECT_EQ(Lines(delays.begin(), delays.begin() + 10), Lines(10, "delay 20"));
  EXPECT_EQ(tail(delays, 3), Lines(3, "delay 300"));
  // Each of the three marker steps accounts for 12 boxes, six drawn and six erased; the last 6 are
  // the ones that stay.
  EXPECT_EQ(count_prefix(lines, "rectangle "), 21 + 3 * 12 + 6);
  // The white box of column 2 on the random row and the yellow one of column 0 on the other stay.
  Lines last = {"setcolor 15"};
  for (const auto& r : cell_boxes(2, row, 12)) last.push_back(r);
  last.push_back("setcolor 14");
  for (const auto& r : cell_boxes(0, other, 12)) last.push_back(r);
  // Two groups of a colour line and three boxes make the 8 lines, so nothing is drawn or erased
  // after them.
  EXPECT_EQ(tail(lines, 8), last);
  // The third marker step: white column 2, yellow column 0, the pause, both erased.
  const std::size_t third = find_line(lines, "delay 300") + 16 + 16;
  // A marker step repeats every 16 lines, which puts the third pause 32 lines after the first. The
  // three lines just before it are the yellow boxes.
  EXPECT_EQ(lines[third], "delay 300");
  EXPECT_EQ(Lines(lines.begin() + third - 3, lines.begin() + third), cell_boxes(0, other, 12));

  EXPECT_EQ(one.j, row);
  EXPECT_EQ(one.c, 3);
  EXPECT_EQ(one.k, -4);
  EXPECT_EQ(one.cx, 99);
  EXPECT_EQ(one.cz, 77);
}

TEST_F(FactorTables, XyzFactorsWritesBaseFiveAndReprintsTwoCellsWhiteAndYellow) {
  const unsigned seed = 31;
  const Lines lines = run(seed, [&] { one.xyz_factors(); });
  const auto ps = prints(lines);
  ASSERT_EQ(ps.size(), 3u + 126 + 6);
  EXPECT_EQ(ps[0].text, "X Factors");
  EXPECT_EQ(ps[1].text, "Y Factors");
  EXPECT_EQ(ps[2].text, "Z Factors");
  for (std::size_t i = 3; i < ps.size(); i++) {
    // Base 5 uses only the digits 0 to 4, and three of them reach up to 124, enough for numbers
    // below 100.
    EXPECT_EQ(ps[i].text.find_first_not_of("01234"), std::string::npos) << ps[i].text;
    EXPECT_LE(ps[i].text.size(), 3u);  // 99 is 344
  }
  EXPECT_EQ(check_reprints(ps), 6);
  const std::size_t white = find_line(lines, "setcolor 15");
  EXPECT_EQ(lines[white - 1], "delay 100");
  // Seven lines from one colour to the next fit the colour line itself and a moveto and outtext
  // for each of the three tables.
  EXPECT_EQ(lines[white + 7], "setcolor 14");
  EXPECT_EQ(one.k, 3);
}

TEST_F(FactorTables, XyzFactorsWalksACyanBoxDownSevenRowsAndLeavesItOnTheEighth) {
  const unsigned seed = 32;
  Draws d(seed);
  // The colour, the 126 numbers and four more draws come first. The walk starts on row 4 at most,
  // so its eighth position is row 11 at most, still inside the 14 rows.
  d.skip(1 + 126 + 4);
  const int brown_row = d(13), brown_col = d(3), row = d(5), col = d(3);
  const Lines lines = run(seed, [&] { one.xyz_factors(); });

  const std::size_t brown = find_line(lines, "setcolor 6");
  EXPECT_EQ(Lines(lines.begin() + brown + 1, lines.begin() + brown + 4), cell_boxes(brown_col, brown_row, 15));
  EXPECT_EQ(matching(lines, "delay 50"), Lines(7, "delay 50"));
  // From the brown boxes to the end the lines are compared without a gap, so one extra line would
  // shift the rest and fail the test. The brown boxes have no erasing step of their own.
  std::size_t at = brown + 4;
  for (int step = 0; step < 7; step++) {
    Lines expected = {"setcolor 3"};
    for (const auto& r : cell_boxes(col, row + step, 15)) expected.push_back(r);
    expected.push_back("delay 50");
    expected.push_back("setcolor 0");
    for (const auto& r : cell_boxes(col, row + step, 15)) expected.push_back(r);
    EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + 9), expected) << "step " << step;
    // A step is nine lines: cyan and three boxes, the pause, then black and the same three boxes.
    at += 9;
  }
  Lines last = {"setcolor 3"};
  for (const auto& r : cell_boxes(col, row + 7, 15)) last.push_back(r);
  EXPECT_EQ(Lines(lines.begin() + at, lines.end()), last);
  EXPECT_EQ(one.cx, row + 7);
  EXPECT_EQ(one.cy, col);
  EXPECT_EQ(one.j, 7);
}

TEST_F(FactorTables, XyBinaryLabelsSeventeenBoxesInBinaryAndFillsTwentyFiveStars) {
  const unsigned seed = 41;
  Draws d(seed);
  // c is at most 12, so the colours c + 1 to c + 3 used below stay within the 16 of the palette.
  const int cy = d(200), c = d(13);
  const Lines lines = run(seed, [&] { one.xy_binary(); });

  // The second argument of settextstyle is the direction: 1 stands the labels upright, and the
  // style is set back to 0 later for horizontal text.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{setcolor_line(c + 1), "settextstyle 1 1 1", "setusercharsize 1 3 1 3"}));
  const auto ps = prints(lines);
  ASSERT_EQ(ps.size(), 18u);
  const char* binary[] = {"1",    "10",   "11",   "100",  "101",  "110",  "111",  "1000", "1001",
                          "1010", "1011", "1100", "1101", "1110", "1111", "10000", "10001"};
  // Label j shows j - 1, so j = 18 reads 10001, which is 17. Labels are 31 apart but boxes 30, so
  // a label drifts within its box: x 62 against a left edge of 60 at j = 2, x 558 against 540 at j
  // = 18.
  for (int j = 2; j <= 18; j++) {
    EXPECT_EQ(ps[j - 2].text, binary[j - 2]);
    EXPECT_EQ(ps[j - 2].x, 31 * j);
    EXPECT_EQ(ps[j - 2].y, cy + 15);
  }
  EXPECT_EQ(args_of(lines, "rectangle ").front(), (std::vector<long>{60, cy + 50, 90, cy + 200}));
  EXPECT_EQ(args_of(lines, "rectangle ").back(), (std::vector<long>{540, cy + 50, 570, cy + 200}));
  EXPECT_EQ(ps[17].text, "Outstanding XY Binary Access Table");
  EXPECT_EQ(ps[17].y, cy - 20);
  // The labels start at x 62, 93 and so on, so none of them matches this prefix.
  EXPECT_EQ(lines[find_line(lines, "moveto 60 ") - 1], "settextstyle 1 0 1");

  // Each star: a closed outline of ten lines whose tip is at (j, cz + 40),
  // then filled inside below the tip, 20 ms apart.
  const auto segments = args_of(lines, "line ");
  const auto fills = args_of(lines, "floodfill ");
  ASSERT_EQ(segments.size(), 250u);
  ASSERT_EQ(fills.size(), 25u);
  for (int s = 0; s < 25; s++) {
    // The star's height is worked back from its fill point. What ties the fill to its outline is
    // the tip, which must lie 8 above that point on the same x.
    const long j = 80 + 20 * s, cz = fills[s][1] - 48;
    EXPECT_EQ(fills[s], (std::vector<long>{j, cz + 48, c + 2}));
    EXPECT_GE(cz, cy);
    EXPECT_LT(cz, cy + 150);
    EXPECT_EQ(segments[10 * s][0], j);
    EXPECT_EQ(segments[10 * s][1], cz + 40);
    EXPECT_EQ(segments[10 * s + 9][2], j);
    EXPECT_EQ(segments[10 * s + 9][3], cz + 40);
  }
  EXPECT_EQ(count_prefix(lines, "setfillstyle 1 " + num(c + 3)), 25);
  EXPECT_EQ(matching(lines, "delay "), Lines(25, "delay 20"));
  // The last star stands at 560; j is left one step of 20 beyond it.
  EXPECT_EQ(one.j, 580);
}

}  // namespace
}  // namespace talvenik::testing
