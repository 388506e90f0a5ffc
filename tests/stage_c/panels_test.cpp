// Stage C's panels on a cleared screen: the "Factor" cells with their one
// marked block.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

using Panels = StageCTest;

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
