// The number matrix and the quick number flashes.
#include <gtest/gtest.h>

#include <string>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

using Numbers = LibOneTest;

// Compares the traces of number_matrix and quick_numbers with lines rebuilt from the same seed,
// where quoted gives a text as the trace writes it. Both tests walk the trace in fixed blocks
// after two setup lines, so one extra call in a routine shifts all later blocks.
std::string quoted(const std::string& s) { return "outtext \"" + s + "\""; }

TEST_F(Numbers, NumberMatrixPrintsColumnByColumnInSmallTriplexAndWaitsForTheCaption) {
  const unsigned seed = 71;
  const Lines lines = run(seed, [&] { one.number_matrix(); });
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"settextstyle 1 0 1", "setusercharsize 1 3 1 3"}));
  ASSERT_EQ(lines.size(), 2u + 140 * 3 + 1);
  Draws d(seed);
  std::size_t at = 2;
  for (int k = 1; k <= 14; k++)
    for (int j = 1; j <= 10; j++, at += 3) {
      // The colour is drawn before the number; swapping them would put the replay out of step.
      const int c = d(15), cx = d(1000);
      EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + 3),
                (Lines{"moveto " + num(40 * k) + " " + num(40 * j), "setcolor " + num(c + 1), quoted(num(cx))}));
    }
  EXPECT_EQ(lines.back(), "moveto 250 445");
  EXPECT_EQ(one.j, 11);
  EXPECT_EQ(one.k, 15);
}

TEST_F(Numbers, QuickNumbersFlashesEachStarredNumberAndErasesItInPlace) {
  const unsigned seed = 72;
  const Lines lines = run(seed, [&] { one.quick_numbers(); });
  // Nine lines a flash: five to show the number and pause, four to overwrite it in black.
  ASSERT_EQ(lines.size(), 2u + 49 * 9);
  Draws d(seed);
  for (int n = 0; n < 49; n++) {
    // Four draws per flash, in the order place, number, colour.
    const int x2 = d(480), y2 = d(380), cx = d(1000), c = d(16);
    const std::string at = "moveto " + num(x2 + 50) + " " + num(y2 + 50);
    EXPECT_EQ(Lines(lines.begin() + 2 + 9 * n, lines.begin() + 11 + 9 * n),
              (Lines{at, "setcolor " + num(c), quoted("*"), quoted(num(cx)), "delay 40", at, "setcolor 0", quoted("*"),
                     quoted(num(cx))}));
  }
  EXPECT_EQ(one.j, 50);
}

}  // namespace
}  // namespace talvenik::testing
