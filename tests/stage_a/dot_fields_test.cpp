// Stage A's scenes over the whole chart: the dot storm, the background
// tint and the pixel spray.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using DotFields = StageATest;

TEST_F(DotFields, DotStormDrawsNearlyThreeThousandDotsBlackIncluded) {
  Draws d = frame(1);
  const Lines lines = entry(27);
  ASSERT_EQ(lines.size(), 2u * 2999);
  bool black = false;
  for (std::size_t n = 0; n < 2999; n++) {
    const int cx = d(540), cy = d(410), c = d(16);
    black |= c == 0;
    ASSERT_EQ(slice(lines, 2 * n, 2), (Lines{"setcolor " + num(c), "circle " + num(cx + 40) + " " + num(cy + 20) + " 1"}));
  }
  EXPECT_TRUE(black);
  EXPECT_EQ(f.j, 3000);
}

TEST_F(DotFields, BackgroundTintRecoloursTheBackgroundAndRedrawsTheAxes) {
  Draws d = frame(2);
  const int c = d(15);
  Lines want{"setbkcolor " + num(c + 1)};
  for (const auto& l : axes_in(c + 2)) want.push_back(l);
  EXPECT_EQ(entry(36), want);
}

// 60000 - cz pixels, cz = random(30000): between 30001 and 60000.
TEST_F(DotFields, PixelSprayCountsItsPixelsWithTheSharedFloat) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + num(seed));
    Draws d = frame(seed);
    const int cz = d(30000);
    show::i = -5000.0;  // the loop's counter, as the dots left it or not
    const Lines lines = entry(42);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(60000 - cz));
    for (std::size_t n = 0; n < lines.size(); n++) {
      const int cx = d(550), cy = d(410), c = d(15);
      ASSERT_EQ(lines[n], "putpixel " + num(cx + 30) + " " + num(cy + 30) + " " + num(c + 1)) << "pixel " << n;
    }
    EXPECT_EQ(double(show::i), 60000.0 - cz);
    EXPECT_EQ(f.cz, cz);
  }
}

}  // namespace
}  // namespace talvenik::testing
