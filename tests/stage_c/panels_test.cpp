// Stage C's panels on a cleared screen: the "Factor" cells with their one
// marked block.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

using Panels = StageCTest;

// On a cleared black screen, the titles and, over each of four backgrounds,
// ten passes of sixteen rows: random(21) boxes in colour c + 1 filled with
// pattern 1..9 (10..15 give 1). Leaves i = 10, r = 4 and the last pattern.
TEST_F(Panels, FactorBoxHistogramFillsRowsOfBoxesOverFourBackgrounds) {
  const unsigned seed = 8;
  const Lines lines = run_value(32, seed, false);
  const Lines titles = trace_of(tm, [] { lib_two().bogo_titles(); });
  const Lines back = trace_of(tm, [] { lib_two().bogo_back(); });

  Lines expected{"cleardevice", "setbkcolor 0"};
  expected.insert(expected.end(), titles.begin(), titles.end());
  Draws d(seed);
  int pattern = 0;
  for (int r = 0; r < 4; ++r) {
    expected.insert(expected.end(), back.begin(), back.end());
    for (int pass = 0; pass < 10; ++pass)
      for (int k = 0; k <= 15; ++k) {
        const int boxes = d(21), c = d(15) + 1;
        pattern = d(15) + 1;
        if (pattern >= 10) pattern = 1;
        expected.push_back("setcolor " + num(c));
        for (int j = 0; j < boxes; ++j) {
          expected.push_back("rectangle " + num(20 * j + 170) + " " + num(20 * k + 80) + " " + num(20 * j + 185) + " " +
                             num(20 * k + 95));
          expected.push_back("setfillstyle " + num(pattern) + " " + num(c));
          expected.push_back("floodfill " + num(20 * j + 175) + " " + num(20 * k + 82) + " " + num(c));
        }
      }
  }
  expected.push_back("delay 200");
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(double(show::i), 10.0);
  EXPECT_EQ(std::vector<int>({f.r, f.cw}), std::vector<int>({4, pattern}));
}

// 30 labels numbered on from random(100) down each column; the block of
// cell (cv, x) is drawn all in colour cv + x + 1, every other block in random
// colours. Leaves cw and cv for the next frame, and x.
TEST_F(Panels, FactorCellPanelMarksExactlyOneBlock) {
  for (unsigned seed : {1u, 2u, 3u, 77u}) {
    SCOPED_TRACE("seed " + num(seed));
    SetUp();
    f = FrameState{};
    srand(seed);
    cleardevice();
    frame_background(f);
    Draws d(seed);
    d.skip(599 * 3 + 4);  // the frame's dots and parameters
    const int first = d(100);
    const Lines lines = trace_of(tm, [&] { value_entry(36).run(f); });

    Lines labels;
    for (int n = 1; n <= 30; ++n) labels.insert(labels.end(), {"Factor", num(first + n)});
    EXPECT_EQ(texts(lines), labels);
    ASSERT_TRUE(f.cv >= 0 && f.cv <= 4 && f.x >= 0 && f.x <= 5);
    EXPECT_EQ(f.cw, 75 * 5 + 5 * 7 + 50);

    for (int k = 0; k <= 4; ++k)
      for (int j = 0; j <= 5; ++j) {
        std::set<int> colours;
        for (int y = 75 * j + 50; y <= 75 * j + 90; ++y)
          for (int x = 120 * k + 20; x <= 120 * k + 120; ++x)
            if (const int c = static_cast<int>(screen().getpixel(x, y))) colours.insert(c);
        if (k == f.cv && j == f.x)
          EXPECT_EQ(colours, std::set<int>{f.cv + f.x + 1});
        else
          EXPECT_GT(colours.size(), 5u) << "block " << k << ", " << j;
      }
    EXPECT_EQ(lines.back(), "delay 300");
  }
}

}  // namespace
}  // namespace talvenik::testing
