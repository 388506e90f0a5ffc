// Stage A's ring scenes: the drifting rings of entry 0, the scatter band,
// the ring grid, the cosine rings and the two columns of 39 rings.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using Rings = StageATest;

TEST_F(Rings, DriftRingsMoveRightAndUpAndAreErasedEachStep) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + num(seed));
    Draws d = frame(seed);
    int sx[5], sy[5];
    // Each ring takes its x and then its y before the next ring draws; filling all of sx first
    // would pair the wrong draws.
    for (int r = 0; r < 5; r++) sx[r] = d(200) + 20, sy[r] = d(200) + 200;
    const Lines lines = trace_of(tm, [&] { stage_a::drift_rings(f); });

    // A step is 17 lines: five setcolor and circle pairs, the delay, one setcolor 0 and five
    // erasing circles.
    ASSERT_EQ(lines.size(), 150u * 17);
    EXPECT_EQ(count_prefix(lines, "delay 30"), 150);
    const auto circles = args_of(lines, "circle ");
    // Step 0: the rings at their start, in 1, 3, 5, 7, 9, then again in black.
    EXPECT_EQ(slice(lines, 0, 12), (Lines{"setcolor 1", "circle " + num(sx[0]) + " " + num(sy[0]) + " 10",
                                          "setcolor 3", "circle " + num(sx[1]) + " " + num(sy[1]) + " 10",
                                          "setcolor 5", "circle " + num(sx[2]) + " " + num(sy[2]) + " 10",
                                          "setcolor 7", "circle " + num(sx[3]) + " " + num(sy[3]) + " 10",
                                          "setcolor 9", "circle " + num(sx[4]) + " " + num(sy[4]) + " 10",
                                          "delay 30", "setcolor 0"}));
    for (std::size_t n = 0; n < circles.size(); n++) {
      // Ten circles make a step, five drawn and five erased, so n % 5 is the ring in either half
      // and n % 10 < 5 picks the drawn half.
      const int r = static_cast<int>(n % 5);
      ASSERT_EQ(circles[n][2], 10);
      ASSERT_LT(circles[n][0], 640) << "ring " << r << " stays left of 640";
      if (r == 0) {
        ASSERT_EQ(circles[n][0], sx[0]) << "the first ring never moves sideways";
      }
      if (n % 10 < 5) {
        ASSERT_EQ(circles[n], circles[n + 5]) << "each ring is erased where it was drawn";
      }
    }
    // Up 3 after every fifth step: 30 times by the last step (k = 149).
    for (int r = 0; r < 5; r++) EXPECT_EQ(circles[149 * 10 + static_cast<std::size_t>(r)][1], sy[r] - 90);
    // Ring 1 moves 2 a step and never reaches 640 from below 220.
    EXPECT_EQ(circles[149 * 10 + 1][0], sx[1] + 2 * 149);
    // The same height as ring 1 was drawn at in step 149, so no further rise follows the last
    // drawing.
    EXPECT_EQ(f.var[3], sy[1] - 90);
    EXPECT_EQ(f.k, 150);
    EXPECT_EQ(f.j, 10);
  }
}

TEST_F(Rings, ScatterBandDrawsInTheLastDotsColour) {
  for (const unsigned seed : {1u, 4u}) {
    Draws d = frame(seed);
    const Lines lines = entry(6);
    ASSERT_EQ(lines.size(), 160u);
    // Without a setcolor of its own, the band takes whatever colour the frame left set.
    EXPECT_EQ(count_prefix(lines, "setcolor"), 0);
    for (int j = 20; j <= 179; j++) {
      const int cx = d(30), cy = d(30);
      // With draws of 0 to 29, x runs from 60 to 624 and y from 40 to 416.
      ASSERT_EQ(lines[static_cast<std::size_t>(j - 20)], "circle " + num(3 * (j + cx)) + " " + num(2 * (j + cy)) + " 2");
    }
    EXPECT_EQ(f.j, 180);
  }
}

// cx = random(20) + 1 columns less one; with cx up to 3, always two rows.
TEST_F(Rings, DotGridBlockSize) {
  struct Case {
    // Both are compared with d(20) + 1, so they lie in 1 to 20.
    int cx, cy;  // the draws + 1
    int columns, rows;
  };
  // Columns are cx - 1 and rows cy - 1, except for small cx: {3, 1} still gives two rows, while
  // {4, 1} gives three columns of none and so only the setcolor. For cx = 1 there are no columns,
  // and rows is simply written as 0.
  for (const Case c : {Case{1, 7, 0, 0}, Case{2, 9, 1, 2}, Case{3, 1, 2, 2}, Case{10, 5, 9, 4}, Case{4, 1, 3, 0}}) {
    SCOPED_TRACE("cx " + num(c.cx) + " cy " + num(c.cy));
    const unsigned seed = frame_seed_where([&](Draws& d) {
      // The entry draws its colour first, so that draw has to be passed over before the two sizes
      // are tested.
      d(15);
      return d(20) + 1 == c.cx && d(20) + 1 == c.cy;
    });
    Draws d = frame(seed);
    const int colour = d(15) + 1;
    const Lines lines = entry(22);
    ASSERT_EQ(lines.size(), 1u + static_cast<std::size_t>(c.columns * c.rows));
    EXPECT_EQ(lines[0], "setcolor " + num(colour));
    // The grid is traced column by column: with four rows, the first ring of column 2 is lines[5].
    for (int j = 1; j <= c.columns; j++)
      for (int k = 1; k <= c.rows; k++)
        EXPECT_EQ(lines[static_cast<std::size_t>(1 + (j - 1) * c.rows + k - 1)],
                  "circle " + num(20 * j + f.x + 150) + " " + num(20 * k + f.y - 125) + " 2");
  }
}

TEST_F(Rings, CosineRingsLeaveHatchedFillsAtEveryMultiple) {
  for (const unsigned seed : {1u, 6u}) {
    Draws d = frame(seed);
    const int c = d(15), cw = d(10);
    const Lines lines = entry(23);
    EXPECT_EQ(slice(lines, 0, 34), axes_in(c + 1));
    EXPECT_EQ(lines[34], "setlinestyle 0 1 3");
    EXPECT_EQ(lines.back(), "setlinestyle 0 1 1");
    std::size_t at = 35;
    for (int j = 6; j <= 58; j += 2) {
      // A ring every 20 pixels across, on a cosine between y = 100 and 300
      // (its values the golden pins), drawn and erased in place.
      const Args first = args(lines[at + 1]);
      ASSERT_EQ(first.size(), 3u) << lines[at + 1];
      EXPECT_EQ(first[0], 10 * j);
      EXPECT_TRUE(first[1] >= 100 && first[1] <= 300) << lines[at + 1];
      const std::string ring = num(first[0]) + " " + num(first[1]);
      Lines want{"setcolor " + num(c + 1), "circle " + ring + " 20"};
      // cw + 2 lies in 2 to 11. With cw = 3 the rings at j = 10, 20, 30, 40 and 50 are filled;
      // with cw = 0 all are. The fill is bounded by the ring's own colour, c + 1, so it has to
      // come before the ring is erased.
      if (j % (cw + 2) == 0) want.insert(want.end(), {"setfillstyle 7 " + num(c + 2), "floodfill " + ring + " " + num(c + 1)});
      want.insert(want.end(), {"delay 10", "setcolor 0", "circle " + ring + " 20"});
      ASSERT_EQ(slice(lines, at, want.size()), want) << "j " << j;
      // Five lines for a plain ring, seven for a filled one, so positions can't be worked out from
      // j alone.
      at += want.size();
    }
    EXPECT_EQ(at + 1, lines.size());
  }
}

TEST_F(Rings, CircleColumnRacesRightInColoursZeroToThirtyEight) {
  Draws d = frame(5);
  // These two come before the 39 starts. They give a radius of 2 to 4 and a step of 2 to 4, which
  // the doubling in x turns into 4 to 8 pixels.
  const int cz = d(3), cw = d(3);
  int start[39];
  for (int& s : start) s = d(100);
  const Lines lines = entry(30);

  ASSERT_EQ(lines.size(), 40u * (39 * 2 + 1 + 39));
  EXPECT_EQ(count_prefix(lines, "delay"), 0);
  // Only the first, second and last of the 40 steps are compared; the total size covers the others
  // by count alone.
  for (const int k : {0, 1, 39}) {
    const std::size_t at = static_cast<std::size_t>(k) * 118;
    for (int j = 0; j <= 38; j++) {
      const std::string ring = "circle " + num(2 * (start[j] + k * (cw + 2)) + 50) + " " + num(10 * j + 40) + " " + num(cz + 2);
      ASSERT_EQ(slice(lines, at + 2 * static_cast<std::size_t>(j), 2), (Lines{"setcolor " + num(j), ring}));
      // 79 skips the 39 drawn pairs and the setcolor 0, so the erasing circles follow in the same
      // order as the drawn ones.
      ASSERT_EQ(lines[at + 79 + static_cast<std::size_t>(j)], ring) << "the erase";
    }
    EXPECT_EQ(lines[at + 78], "setcolor 0");
  }
  // One step beyond the last ring drawn, which used k = 39: the position is advanced after every
  // step, the last included.
  EXPECT_EQ(f.var[38], start[38] + 40 * (cw + 2));
}

TEST_F(Rings, FlashRowFlashesInPlaceAndEndsErased) {
  Draws d = frame(2);
  int height[39];
  // All 39 heights are drawn before any colour and stay fixed for the 24 passes, so only the
  // colours change.
  for (int& h : height) h = d(400);
  const Lines lines = entry(31);
  ASSERT_EQ(lines.size(), 24u * (39 * 2 + 1 + 39));
  for (int k = 0; k < 24; k++) {
    const std::size_t at = static_cast<std::size_t>(k) * 118;
    for (int j = 0; j <= 38; j++) {
      const std::string ring = "circle " + num(13 * j + 50) + " " + num(height[j] + 30) + " 3";
      // One new colour per ring and pass, read in drawing order. The erase takes no draw, so d
      // stays in step from one pass to the next.
      ASSERT_EQ(slice(lines, at + 2 * static_cast<std::size_t>(j), 2), (Lines{"setcolor " + num(d(15) + 1), ring}));
      ASSERT_EQ(lines[at + 79 + static_cast<std::size_t>(j)], ring);
    }
    ASSERT_EQ(lines[at + 78], "setcolor 0");
  }
  EXPECT_EQ(lines.back().substr(0, 7), "circle ");
}

}  // namespace
}  // namespace talvenik::testing
