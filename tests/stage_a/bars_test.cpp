// Stage A's columns and bars: the dash columns, the spectrum with its
// carried limit cz, and the cell histogram.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using Bars = StageATest;

TEST_F(Bars, DashColumnsEraseTheAxesAndSpaceEachColumnByItsDraw) {
  Draws d = frame(3);
  const Lines lines = entry(60);
  EXPECT_EQ(slice(lines, 0, 34), axes_in(0));
  std::size_t at = 34;
  for (int k = 3; k <= 29; k++) {
    const int cx = d(20) + 5, c = d(15);
    ASSERT_EQ(lines[at++], "setcolor " + num(c + 1));
    for (int y = 20; y < 450; y += cx)
      ASSERT_EQ(lines[at++], "line " + num(20 * k) + " " + num(y) + " " + num(20 * k + 20) + " " + num(y));
  }
  EXPECT_EQ(lines[at], "delay 200");
  EXPECT_EQ(at + 1, lines.size());
}

// The bars' limit starts from whatever cz held, falls by 50 a column down
// to 10 (never a range below 10), and jumps to 450 when the two draws agree.
TEST_F(Bars, SpectrumBarsCarryTheirLimitFromWhateverCzHeld) {
  for (const Int start : {Int(0), Int(60), Int(229), Int(29999), Int(-32768), Int(32767)}) {
    SCOPED_TRACE("cz " + num(start));
    Draws d = frame(11);
    f.cz = start;
    const Lines lines = entry(62);
    const int passes = d(4) + 1;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(passes * 551 + 1));
    Int cz = start;
    std::size_t at = 0;
    for (int j = 0; j < passes; j++) {
      ASSERT_EQ(lines[at++], "setcolor " + num(d(14) + 1));
      for (int x = 30; x <= 579; x++) {
        const int cx = d(50), cy = d(50);
        if (cx == cy) cz = 500;
        cz = static_cast<Int>(cz - 50);
        if (cz <= 10) cz = 10;
        ASSERT_GE(cz, 10);
        ASSERT_EQ(lines[at++], "line " + num(x) + " 441 " + num(x) + " " + num(441 - d(cz)));
      }
    }
    EXPECT_EQ(lines[at], "delay 200");
    EXPECT_EQ(f.cz, cz);
    EXPECT_EQ(f.cv, passes);
  }
}

TEST_F(Bars, CellHistogramStacksFilledCellsAndSkipsEmptyColumns) {
  const unsigned seed = frame_seed_where([](Draws& d) {
    d(18);
    d(20);  // the first column has cells, the second none
    d(14), d(9);
    return d(20) == 0;
  });
  Draws d = frame(seed);
  const int columns = d(18) + 12;
  const Lines lines = entry(64);
  std::size_t at = 0;
  for (int k = 2; k <= columns - 1; k++) {
    const int cy = d(20), c = d(14), cw = d(9);
    ASSERT_EQ(lines[at++], "setcolor " + num(c + 1));
    if (k == 3) {
      ASSERT_EQ(cy, 0);
    }
    for (int j = 0; j < cy; j++) {
      ASSERT_EQ(slice(lines, at, 3),
                (Lines{"rectangle " + num(20 * k) + " " + num(441 - 20 * j) + " " + num(20 * k + 20) + " " + num(421 - 20 * j),
                       "setfillstyle " + num(cw) + " " + num(c + 1),
                       "floodfill " + num(20 * k + 2) + " " + num(440 - 20 * j) + " " + num(c + 1)}));
      at += 3;
    }
  }
  EXPECT_EQ(at, lines.size());
}

}  // namespace
}  // namespace talvenik::testing
