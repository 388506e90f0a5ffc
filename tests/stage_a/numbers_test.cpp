// Stage A's "+" numbers: where each is printed, in which colour and text
// style, and the frame parameters x2 and y2 they leave.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using NumberScenes = StageATest;

// One number: its place and the lines that print it.
struct Number {
  // The raw draws, without the 50 that moveto adds, because the frame's x2 and y2 are compared
  // with them directly.
  int x2, y2;
  Lines lines;
};

// Builds the expected lines from the next draws: x2, y2, the value, then the colour if
// draws_colour is set. The colour is drawn last but printed before the text. Otherwise colour_line
// is used as given, and an empty one means that no setcolor is expected, so a number takes three
// or four lines.
Number next_number(Draws& d, bool draws_colour, const std::string& colour_line) {
  Number n;
  n.x2 = d(480), n.y2 = d(280);
  const int cx = d(1000);
  std::string colour = colour_line;
  if (draws_colour) colour = "setcolor " + num(d(15) + 1);
  n.lines = {"moveto " + num(n.x2 + 50) + " " + num(n.y2 + 50)};
  if (!colour.empty()) n.lines.push_back(colour);
  n.lines.insert(n.lines.end(), {quoted_text("+"), quoted_text(num(cx))});
  return n;
}

// Checks count numbers in a row, moving at and d forward so that the caller can go on from there.
// It returns void because ASSERT_EQ needs that; a failed assertion leaves only this helper, not
// the calling test.
void expect_numbers(const Lines& lines, std::size_t& at, Draws& d, int count, bool draws_colour,
                    const std::string& colour_line, Number& last) {
  for (int n = 0; n < count; n++) {
    last = next_number(d, draws_colour, colour_line);
    ASSERT_EQ(slice(lines, at, last.lines.size()), last.lines) << "number " << n;
    at += last.lines.size();
  }
}

TEST_F(NumberScenes, PlusNumbersPrintNineAndLeaveTheLastPlace) {
  for (const unsigned seed : {1u, 2u}) {
    Draws d = frame(seed);
    const Lines lines = entry(21);
    std::size_t at = 0;
    Number last;
    expect_numbers(lines, at, d, 9, true, "", last);
    // Nine numbers of four lines each: at must reach 36 with nothing traced after them.
    EXPECT_EQ(at, lines.size());
    EXPECT_EQ(f.x2, last.x2);
    EXPECT_EQ(f.y2, last.y2);
  }
}

TEST_F(NumberScenes, SmallNumberScatterPrintsHalfInEachDirectionAndRestoresTheStyle) {
  Draws d = frame(3);
  const Lines lines = entry(28);
  EXPECT_EQ(slice(lines, 0, 2), (Lines{"settextstyle 1 0 1", "setusercharsize 1 3 1 3"}));
  std::size_t at = 2;
  Number last;
  expect_numbers(lines, at, d, 24, true, "", last);
  EXPECT_EQ(slice(lines, at, 2), (Lines{"settextstyle 1 2 1", "setusercharsize 1 3 1 3"}));
  at += 2;
  // The second half goes on with the same d, so its draws follow directly on the first 24 numbers;
  // changing the style takes no draw.
  expect_numbers(lines, at, d, 24, true, "", last);
  EXPECT_EQ(slice(lines, at, 1), Lines{"settextstyle 1 0 1"});
  EXPECT_EQ(at + 1, lines.size());
  EXPECT_EQ(f.x2, last.x2);
  EXPECT_EQ(f.y2, last.y2);
}

TEST_F(NumberScenes, TwoToneNumbersUseOneColourThenTheNext) {
  Draws d = frame(4);
  const int c = d(15);
  const Lines lines = entry(34);
  EXPECT_EQ(slice(lines, 0, 3), (Lines{"setcolor " + num(c + 1), "settextstyle 1 0 1", "setusercharsize 1 3 1 3"}));
  std::size_t at = 3;
  Number last;
  // No colour is expected here: the single setcolor at the top covers all 24 numbers, at three
  // lines each.
  expect_numbers(lines, at, d, 24, false, "", last);
  EXPECT_EQ(slice(lines, at, 2), (Lines{"settextstyle 1 2 1", "setusercharsize 1 3 1 3"}));
  at += 2;
  // The second colour is set again for every number, not once for the half, so each takes four
  // lines.
  expect_numbers(lines, at, d, 24, false, "setcolor " + num(c + 2), last);
  EXPECT_EQ(slice(lines, at, 1), Lines{"settextstyle 1 0 1"});
  EXPECT_EQ(at + 1, lines.size());
  EXPECT_EQ(f.x2, last.x2);
  EXPECT_EQ(f.y2, last.y2);
  // The frame keeps the draw itself, not the c + 1 passed to setcolor.
  EXPECT_EQ(f.c, c);
}

}  // namespace
}  // namespace talvenik::testing
