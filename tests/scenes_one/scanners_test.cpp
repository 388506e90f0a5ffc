// Selection bars, the variable-fit scanner and the current-axis panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Scanners = LibOneTest;

// The colour set by the last setcolor before each outtext, with its text.
std::vector<std::pair<std::string, std::string>> coloured_texts(const Lines& lines) {
  std::vector<std::pair<std::string, std::string>> out;
  std::string colour = "caller's";
  for (const auto& l : lines) {
    if (begins_with(l, "setcolor ")) colour = l.substr(9);
    if (begins_with(l, "outtext \"")) out.emplace_back(colour, l.substr(9, l.size() - 10));
  }
  return out;
}

TEST_F(Scanners, SelectionBarsDrawsTwoNumberedBanksAndPointsAtThePickedBars) {
  const unsigned seed = 21;
  const Lines lines = run(seed, [&] { one.selection_bars(); });
  Draws draw(seed);
  const int input = draw(7) + 2, output = draw(7) + 2, crossed = draw(7) + 2;

  Lines bank_texts;
  for (const char* title : {"Input Function", "Detection", "", "Output Graphic", "Function", ""}) {
    if (*title) {
      bank_texts.push_back(title);
    } else {
      for (int j = 2; j <= 9; ++j) bank_texts.push_back(num(j));
    }
  }
  EXPECT_EQ(texts(lines), bank_texts);

  // Each bar is a white frame filled in its number + 1 from inside.
  const auto frames = args_of(lines, "rectangle ");
  const auto fills = args_of(lines, "floodfill ");
  const auto fill_colours = args_of(lines, "setfillstyle ");
  ASSERT_EQ(frames.size(), 16u + 2);
  ASSERT_EQ(fills.size(), 16u);
  for (int bar = 0; bar < 16; ++bar) {
    const long j = bar % 8 + 2, left = bar < 8 ? 50 : 470;
    EXPECT_EQ(frames[bar], (Args{left, 40 * j, left + 25, 40 * j + 25}));
    EXPECT_EQ(fill_colours[bar], (Args{1, j + 1}));
    EXPECT_EQ(fills[bar], (Args{left + 15, 40 * j + 7, 15}));
  }

  // Two boxed arrows in the colours of the bars they point at, then the
  // red sign, all thick.
  const std::size_t arrows = find_line(lines, "setcolor " + num(input + 1), find_line(lines, "outtext \"9\"", 100));
  ASSERT_NE(arrows, npos);
  EXPECT_EQ(Lines(lines.begin() + arrows, lines.end()),
            (Lines{"setcolor " + num(input + 1), "delay 200",
                   "rectangle 79 " + num(40 * input) + " 117 " + num(40 * input + 25),
                   "line 82 " + num(40 * input + 12) + " 117 " + num(40 * input + 12),
                   "line 82 " + num(40 * input + 12) + " 92 " + num(40 * input + 2),
                   "line 82 " + num(40 * input + 12) + " 92 " + num(40 * input + 22),
                   "setcolor " + num(output + 1), "delay 200",
                   "rectangle 430 " + num(40 * output) + " 467 " + num(40 * output + 25),
                   "line 432 " + num(40 * output + 12) + " 462 " + num(40 * output + 12),
                   "line 452 " + num(40 * output + 2) + " 462 " + num(40 * output + 12),
                   "line 452 " + num(40 * output + 22) + " 462 " + num(40 * output + 12),
                   "setcolor 4", "line 462 " + num(40 * crossed) + " 505 " + num(40 * crossed + 27),
                   "circle 483 " + num(40 * crossed + 11) + " 20"}));
  EXPECT_EQ(matching(lines, "setlinestyle "), Lines{"setlinestyle 0 1 3"});
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "delay 20"), 16);
  EXPECT_EQ(one.j, 10);
  EXPECT_EQ(one.cx, input);
  EXPECT_EQ(one.cy, crossed);
}

TEST_F(Scanners, VariableFitSweepsTwentyTimesLeavingWhiteTrailsAndEndsWithTheStar) {
  const unsigned seed = 8;
  const Lines lines = run(seed, [&] { one.variable_fit(); });
  Draws draw(seed);
  const int c = draw(14), cx = draw(15);

  // The caption first, in the caller's colour and style.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2),
            (Lines{"moveto 300 450", "outtext \"Scanning for Variable Fit\""}));

  // Each sweep draws its two frames in c + 2 and erases them in black.
  const auto frames = args_of(lines, "rectangle ");
  ASSERT_EQ(frames.size(), 80u);
  EXPECT_EQ(frames[0], (Args{290, 90, 340, 410}));
  EXPECT_EQ(frames[1], (Args{40, 150, 350, 210}));
  EXPECT_EQ(frames[2], frames[0]);
  EXPECT_EQ(frames[78], (Args{480, 90, 530, 410}));
  EXPECT_EQ(frames[79], (Args{40, 340, 350, 400}));
  EXPECT_EQ(count_prefix(lines, "setcolor " + num(c + 2)), 20);

  // The numbers, -1234 in full, drawn in c + 1 and erased in black; the
  // white marks are never drawn over in black.
  int marks = 0, numbers = 0, in_black = 0;
  for (const auto& [colour, text] : coloured_texts(lines)) {
    if (text == "\\xdd") {
      ++marks;
      EXPECT_EQ(colour, "15");
    } else if (text != "Scanning for Variable Fit" && text != "Variable Parameter" &&
               text != "set in X & Y Plane") {
      ++numbers;
      in_black += colour == "0";
      EXPECT_TRUE(colour == "0" || colour == num(c + 1)) << colour;
    }
  }
  EXPECT_EQ(marks, 20 * 16);
  EXPECT_EQ(numbers, 20 * 60);
  EXPECT_EQ(in_black, 20 * 30);
  const Lines t = texts(lines);
  EXPECT_EQ(std::count(t.begin(), t.end(), "-1234"), 80);
  // The horizontal trail stays on row cx, the vertical one on column cx.
  Args place;
  int across = 0, down = 0;
  for (const auto& l : lines) {
    if (begins_with(l, "moveto ")) place = args(l);
    if (l != "outtext \"\\xdd\"") continue;
    if (place[1] == 20 * cx + 100 && (place[0] - 80) % 10 == 0 && place[0] >= 280) {
      ++across;
    } else {
      EXPECT_EQ(place[0], 20 * cx + 40);
      ++down;
    }
  }
  EXPECT_EQ(across, 20 * 15);
  EXPECT_EQ(down, 20);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "delay 2"), 300);

  // The caption again, in black in the horizontal size-1 style.
  const std::size_t closing = find_line(lines, "outtext \"Scanning", 2);
  ASSERT_NE(closing, npos);
  EXPECT_EQ(Lines(lines.begin() + closing - 2, lines.begin() + closing),
            (Lines{"settextstyle 1 0 1", "moveto 300 450"}));
  EXPECT_EQ(coloured_texts(Lines(lines.begin(), lines.begin() + closing + 1)).back().first, "0");

  // The star outline lies inside its ring (one point touches it), which
  // the yellow fill fills from the centre; then the two grey labels.
  const long sj = 20 * cx + 45, sz = 20 * cx + 100;
  const auto star = args_of(Lines(lines.begin() + closing, lines.end()), "line ");
  ASSERT_EQ(star.size(), 10u);
  for (const auto& l : star)
    for (int end = 0; end < 4; end += 2) EXPECT_LE(std::hypot(l[end] - sj, l[end + 1] - sz), 25.1);
  EXPECT_EQ(Lines(lines.end() - 8, lines.end()),
            (Lines{"circle " + num(sj) + " " + num(sz) + " 25", "setfillstyle 1 14",
                   "floodfill " + num(sj) + " " + num(sz) + " 7", "setcolor 7",
                   "moveto " + num(sj + 20) + " " + num(sz - 50), "outtext \"Variable Parameter\"",
                   "moveto " + num(sj + 25) + " " + num(sz - 30), "outtext \"set in X & Y Plane\""}));
  EXPECT_EQ(one.k, 400);
  EXPECT_EQ(one.j, sj);
  EXPECT_EQ(one.cz, sz);
  EXPECT_EQ(one.c, c);
}

TEST_F(Scanners, VariableFitPrintsEachNumberAcrossThenDownAndErasesItInTheSameStyles) {
  const unsigned seed = 8;
  const Lines lines = run(seed, [&] { one.variable_fit(); });
  Draws draw(seed);
  const int c = draw(14), cx = draw(15);
  const std::string mark_row = num(20 * cx + 100), number = "outtext \"135\"";

  // The first sweep (k = 200): its frames, then number 0 across in column
  // k + 100 with its white mark, and down in row k - 40 in the turned style.
  const Lines sweep_start{"setcolor " + num(c + 2), "rectangle 290 90 340 410", "rectangle 40 150 350 210",
                          "settextstyle 1 0 1", "setusercharsize 1 3 1 3", "moveto 300 100",
                          "setcolor " + num(c + 1), number, "setcolor 15", "moveto 280 " + mark_row,
                          "outtext \"\\xdd\"", "setcolor " + num(c + 1), "settextstyle 1 1 1",
                          "setusercharsize 1 3 1 3", "moveto 40 160", number};
  EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 2 + sweep_start.size()), sweep_start);

  // After the 15 numbers: the vertical mark, the frames in black, and the
  // erase of number 0 with its pause between the two prints.
  const std::size_t after_numbers = 2 + 3 + 15 * 13;
  const Lines erase_start{"setcolor 15", "moveto " + num(20 * cx + 40) + " 140", "outtext \"\\xdd\"",
                          "setcolor " + num(c + 1), "setcolor 0", "rectangle 290 90 340 410",
                          "rectangle 40 150 350 210", "settextstyle 1 0 1", "setusercharsize 1 3 1 3",
                          "moveto 300 100", number, "settextstyle 1 1 1", "setusercharsize 1 3 1 3",
                          "delay 2", "moveto 40 160", number};
  ASSERT_GE(lines.size(), after_numbers + erase_start.size());
  EXPECT_EQ(Lines(lines.begin() + after_numbers, lines.begin() + after_numbers + erase_start.size()),
            erase_start);
}

TEST_F(Scanners, CurrAxisLabelsTheBoardAndRightAlignsTwentySevenSignedNumbers) {
  const unsigned seed = 3;
  const Lines lines = run(seed, [&] { one.curr_axis(); });
  Draws draw(seed);

  // The title, the shadowed brown board and its black cross, all thick.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 17),
            (Lines{"setlinestyle 0 1 3", "settextstyle 1 0 1", "setcolor 14", "moveto 100 60",
                   "outtext \"Current Axis Parameter Setup\"", "setcolor 8", "setlinestyle 0 1 3",
                   "rectangle 110 110 420 420", "setfillstyle 1 8", "floodfill 120 120 8", "setcolor 5",
                   "rectangle 100 100 410 410", "setfillstyle 1 6", "floodfill 110 110 5", "setcolor 0",
                   "line 120 140 390 140", "line 160 120 160 390"}));

  const Lines t = texts(lines);
  ASSERT_EQ(t.size(), 1u + 8 + 3 + 27);
  EXPECT_EQ(Lines(t.begin(), t.begin() + 12),
            (Lines{"Current Axis Parameter Setup", "\\xe0", "\\xe1", "\\xeb", "\\xe2", "\\xe6", "\\xed",
                   "\\xe9", "\\xe4", "X", "Y", "Z"}));
  // The sigma is written over the phi.
  EXPECT_EQ(count_prefix(lines, "moveto 135 300"), 2);

  const std::size_t first_number = find_line(lines, "settextjustify 2 2");
  ASSERT_NE(first_number, npos);
  const Lines numbers(lines.begin() + first_number, lines.end());
  const auto places = args_of(numbers, "moveto ");
  ASSERT_EQ(places.size(), 27u);
  for (int i = 0; i < 27; ++i) {
    EXPECT_EQ(places[i], (Args{220 + 70 * (i / 9), 23 * (i % 9) + 150}));
    EXPECT_EQ(t[12 + i], num(draw(1800) - 1000));
  }
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"setlinestyle 0 1 1", "settextjustify 0 2"}));
  EXPECT_EQ(one.j, 9);
  EXPECT_EQ(one.cy, one.cx - 1000);
}

TEST_F(Scanners, CurrAxisPrintsMinusOneThousandInFull) {
  const unsigned seed = seed_where([](Draws& d) {
    for (int i = 0; i < 27; ++i)
      if (d(1800) == 0) return true;
    return false;
  });
  const Lines t = texts(run(seed, [&] { one.curr_axis(); }));
  EXPECT_NE(std::find(t.begin(), t.end(), "-1000"), t.end());
}

}  // namespace
}  // namespace talvenik::testing
