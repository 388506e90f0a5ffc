// Stage A's grids and boxes: the calibration grid, the data window, the
// drifting boxes, the floor in perspective, the cross marks and the
// pattern boxes.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using GridsBoxes = StageATest;

TEST_F(GridsBoxes, CalibrationGridCaptionsAGridAndLeavesThePosition) {
  Draws d = frame(1);
  const Lines lines = entry(17);
  // The colour is the only draw; adding 1 to a draw from 0 to 14 keeps it off black.
  Lines want{"setcolor " + num(d(15) + 1), "moveto 55 15", quoted_text("Calibrating Coordinate System"), "setcolor 8"};
  for (int j = 1; j <= 7; j++) {
    want.push_back("line " + num(100 * j) + " 50 " + num(100 * j) + " 420");
    want.push_back("line 100 " + num(80 * j) + " 600 " + num(80 * j));
  }
  want.insert(want.end(), {"moveto 60 40", "delay 20"});
  EXPECT_EQ(lines, want);
}

TEST_F(GridsBoxes, DataWindowHatchesInsideItsBorderAndLeavesSolidGrey) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    Draws d = frame(seed);
    // The draws must be taken in the entry's own order, or every later value differs. Even at the
    // extremes the window is at least 321 wide and 50 high, so the fill's start, 2 in from the
    // left and 10 below the top, stays inside the border.
    const int c = d(15), cy = d(150), cz = d(100), cw = d(200);
    EXPECT_EQ(entry(18), (Lines{"setcolor " + num(c + 1),
                                "rectangle 60 " + num(cy + 100) + " " + num(580 - cw) + " " + num(cy + cz + 150),
                                "setfillstyle 3 8", "floodfill 62 " + num(cy + 110) + " " + num(c + 1),
                                "moveto 80 " + num(cy + cz + 125), quoted_text("Eliminating Data Window"),
                                "setfillstyle 1 8"}));
  }
}

TEST_F(GridsBoxes, DriftingBoxesStartAtAFixedPlaceAndRestWithAFilledMarker) {
  Draws d = frame(7);
  const int c = d(15);
  const Lines lines = entry(19);
  // A small box inside a larger one, both placed from (cx, cy). Each step draws the pair in
  // colour, waits, then draws it again in black to erase it.
  const auto pair = [&](int cx, int cy) {
    return Lines{"rectangle " + num(cx + 140) + " " + num(cy + 50) + " " + num(cx + 200) + " " + num(cy + 100),
                 "rectangle " + num(cx + 100) + " " + num(cy + 10) + " " + num(cx + 240) + " " + num(cy + 140)};
  };
  ASSERT_EQ(lines.size(), 1u + 30 * 7 + 5);
  EXPECT_EQ(lines[0], "setcolor " + num(c + 1));
  for (int j = 5; j <= 34; j++) {
    // The entry moves the boxes after drawing them, so step j shows the place worked out in step j
    // - 1, and the first step shows the fixed (100, 200).
    const int cx = j == 5 ? 100 : f.x + 3 * (j - 1), cy = j == 5 ? 200 : f.y - 2 * (j - 1);
    Lines want{"setcolor " + num(c + 1)};
    for (const auto& l : pair(cx, cy)) want.push_back(l);
    want.insert(want.end(), {"delay 10", "setcolor 0"});
    for (const auto& l : pair(cx, cy)) want.push_back(l);
    ASSERT_EQ(slice(lines, 1 + 7 * static_cast<std::size_t>(j - 5), 7), want) << "j " << j;
  }
  // One move beyond the last pair drawn: step 34 drew at x + 99, y - 66 and then moved on by 3 and
  // -2. The fill below starts between the marker and the box around it, so it colours that ring
  // and leaves the marker's inside alone.
  const int cx = f.x + 102, cy = f.y - 68;
  EXPECT_EQ(slice(lines, 211, 5),
            (Lines{"setcolor " + num(c + 1),
                   "rectangle " + num(cx + 165) + " " + num(cy + 70) + " " + num(cx + 175) + " " + num(cy + 80),
                   "rectangle " + num(cx + 140) + " " + num(cy + 50) + " " + num(cx + 200) + " " + num(cy + 100),
                   "setfillstyle 1 " + num(c + 2), "floodfill " + num(cx + 150) + " " + num(cy + 60) + " " + num(c + 1)}));
  EXPECT_EQ(f.cx, cx);
  EXPECT_EQ(f.cy, cy);
}

TEST_F(GridsBoxes, PerspectiveGridConvergesInDarkGrey) {
  frame(1);
  const auto lines = args_of(entry(20), "line ");
  ASSERT_EQ(lines.size(), 14u);
  // The lines come in three runs, checked at their first and last: 0 to 3 go from the top edge to
  // the bottom, 4 to 8 from the left edge to the bottom, 9 to 13 from the top to the right edge.
  EXPECT_EQ(lines[0], (Args{50, 30, 400, 441}));
  EXPECT_EQ(lines[3], (Args{230, 30, 580, 441}));
  EXPECT_EQ(lines[4], (Args{50, 90, 350, 441}));
  EXPECT_EQ(lines[8], (Args{50, 330, 150, 441}));
  EXPECT_EQ(lines[9], (Args{290, 30, 580, 390}));
  EXPECT_EQ(lines[13], (Args{530, 30, 580, 110}));
}

TEST_F(GridsBoxes, CrossGridDrawsInTheColourCHolds) {
  frame(2);
  f.c = 15;  // as an earlier entry may leave it
  const Lines lines = entry(33);
  // One colour call, then two lines a cross, each reaching 10 to either side of the centre. The
  // last of the 24 crosses starts at index 1 + 2 * 23 = 47.
  ASSERT_EQ(lines.size(), 1u + 24 * 2);
  EXPECT_EQ(lines[0], "setcolor 15");
  EXPECT_EQ(slice(lines, 1, 2), (Lines{"line 80 90 100 90", "line 90 80 90 100"}));
  EXPECT_EQ(slice(lines, 47, 2), (Lines{"line 530 360 550 360", "line 540 350 540 370"}));
}

TEST_F(GridsBoxes, PatternBoxesFillPatternsThreeToNineBoundedByWhite) {
  Draws d = frame(5);
  const Lines lines = entry(46);
  ASSERT_EQ(lines.size(), 2u + 7 * 3);
  EXPECT_EQ(slice(lines, 0, 2), (Lines{"setcolor 15", "rectangle 30 30 580 441"}));
  for (int j = 2; j <= 8; j++) {
    // With cv and cw both 0 the box is still 2 wide and 2 high, which leaves the single pixel (cx
    // + 1, cy + 1) inside for the fill to start from. The colour is set to 15 once, before the
    // first box, so 15 bounds every fill.
    const int cx = d(300) + 30, cy = d(300) + 30, cv = d(200), cw = d(200), c = d(15);
    EXPECT_EQ(slice(lines, 2 + 3 * static_cast<std::size_t>(j - 2), 3),
              (Lines{"rectangle " + num(cx) + " " + num(cy) + " " + num(cx + cv + 2) + " " + num(cy + cw + 2),
                     "setfillstyle " + num(j + 1) + " " + num(c + 1), "floodfill " + num(cx + 1) + " " + num(cy + 1) + " 15"}));
  }
}

}  // namespace
}  // namespace talvenik::testing
