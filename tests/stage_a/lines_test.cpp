// Stage A's line scenes: the sweep, the parallel trace, the linked squares,
// the random-walk traces and the flickering lines.
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using LineScenes = StageATest;

// Takes long so that sums of the frame's fields and ints fit without casts. The text must match
// the traced call exactly, since the scenes compare whole lines.
std::string line_of(long a, long b, long c, long d) { return "line " + num(a) + " " + num(b) + " " + num(c) + " " + num(d); }

// random(4) picks the style: 2 thick, 3 dotted, else the solid style stays.
TEST_F(LineScenes, LineSweepTiesOneEndToTheFrameAndOneToTheLastDot) {
  // A case with an empty style expects no setlinestyle before the sweep, so draws 0 and 1 both
  // begin at setcolor.
  struct Case {
    int style_draw;
    Lines style;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {}}, Case{2, {"setlinestyle 0 1 3"}}, Case{3, {"setlinestyle 1 1 1"}}}) {
    SCOPED_TRACE("cx " + num(c.style_draw));
    Draws d = frame(frame_seed_where([&](Draws& g) { return g(4) == c.style_draw; }));
    // Result dropped on purpose: the seed already fixes this draw, but d must step past it or the
    // colour below would be read one draw early.
    d(4);
    const int colour = d(15) + 1;
    const Lines lines = entry(12);
    Lines want = c.style;
    want.push_back("setcolor " + num(colour));
    // Sixty lines. Both ends rise 10 a step while their x values move in opposite directions: from
    // j = -20 to 39 the first goes from f.x - 200 to f.x + 390, the second from f.x1 + 300 to f.x1
    // - 290.
    for (int j = -20; j <= 39; j++) {
      want.push_back(line_of(f.x + 10 * j, f.y - 10 * j + 200, f.x1 + 100 - 10 * j, f.y1 - 10 * j + 200));
      want.push_back("delay 5");
    }
    // Expected in every case, even when the style was never changed.
    want.push_back("setlinestyle 0 1 1");
    EXPECT_EQ(lines, want);
  }
}

TEST_F(LineScenes, ParallelTraceSlidesThirtyCopiesThenSixInFixedColours) {
  Draws d = frame(3);
  const int c = d(14);
  const Lines lines = entry(16);
  const auto copy = [&](int j) { return line_of(f.x + j + 30, f.y + 10 * j + 40, f.x2 + j + 400, f.y2 + 10 * j + 50); };
  Lines want{"setcolor 15", line_of(f.x + 30, f.y + 40, f.x2 + 400, f.y2 + 50)};
  for (int j = -10; j <= 19; j++) want.insert(want.end(), {"setcolor " + num(c + 2), copy(j), "delay 30"});
  // These lie exactly on copies 2 to 7 of the loop above, because j is both the offset and the
  // colour; no delay follows them.
  for (int j = 2; j <= 7; j++) want.insert(want.end(), {"setcolor " + num(j), copy(j)});
  EXPECT_EQ(lines, want);
}

TEST_F(LineScenes, SquareLinksFramesFiftySquaresAndFifteenLinkedRings) {
  Draws d = frame(8);
  const int frame_colour = d(14) + 2;
  const Lines lines = entry(53);
  ASSERT_EQ(lines.size(), 2u + 50 * 2 + 15 * 4);
  EXPECT_EQ(slice(lines, 0, 2), (Lines{"setcolor " + num(frame_colour), "rectangle 30 30 580 441"}));
  for (int n = 0; n < 50; n++) {
    // Separate declarators run left to right, so the draws keep the entry's order. Taken as
    // arguments of one call, their order would be unspecified.
    const int cx = d(500), cy = d(351), cw = d(100), c = d(15);
    ASSERT_EQ(slice(lines, 2 + 2 * static_cast<std::size_t>(n), 2),
              (Lines{"setcolor " + num(c + 1), "rectangle " + num(cx + 30) + " " + num(cy + 30) + " " +
                                                   num(cx + cw + 30) + " " + num(cy + cw + 30)}));
  }
  for (int n = 0; n < 15; n++) {
    const int cx = d(550), cy = d(411), cw = d(550), cz = d(411), c = d(15);
    // Starts at 102 = 2 + 50 * 2, past the frame and the squares. The line's two ends are also the
    // centres of the two circles.
    ASSERT_EQ(slice(lines, 102 + 4 * static_cast<std::size_t>(n), 4),
              (Lines{"setcolor " + num(c + 1), line_of(cx + 30, cy + 30, cw + 30, cz + 30),
                     "circle " + num(cx + 30) + " " + num(cy + 30) + " 20",
                     "circle " + num(cw + 30) + " " + num(cz + 30) + " 20"}));
  }
}

TEST_F(LineScenes, JaggedTracesWalkFromTheLeftEdgeInUnbrokenSegments) {
  Draws d = frame(9);
  const Lines lines = entry(55);
  ASSERT_EQ(lines.size(), 19u * 54 * 2);
  const auto segments = args_of(lines, "line ");
  for (int k = 3; k <= 21; k++) {
    long x = 30, y = 20 * k;
    for (int n = 0; n < 54; n++) {
      const int cw = d(20), cz = d(20), c = d(15);
      // Segments count on across traces: k = 4, n = 0 gives 54, whose setcolor is lines[108] and
      // whose line is lines[109].
      const std::size_t at = static_cast<std::size_t>((k - 3) * 54 + n);
      ASSERT_EQ(lines[2 * at], "setcolor " + num(c + 1));
      ASSERT_EQ(segments[at], (Args{x, y, x + cw, y + cz - 10}));
      // The next segment must start where this one ended; cz - 10 lets y move by -10 to 9, while x
      // never goes back.
      x += cw, y += cz - 10;
    }
  }
  EXPECT_EQ(f.k, 22);
}

TEST_F(LineScenes, FlickerLinesShowEachThickLineForTwoMillisecondsThenWhiteAxes) {
  Draws d = frame(4);
  const Lines lines = entry(72);
  ASSERT_EQ(lines.size(), 1u + 600 * 5 + 1 + 34);
  EXPECT_EQ(lines[0], "setlinestyle 0 1 3");
  for (int n = 0; n < 600; n++) {
    const int cx = d(550) + 10, cy = d(440) + 10, cw = d(580) + 10, cz = d(441) + 10, c = d(15);
    ASSERT_EQ(slice(lines, 1 + 5 * static_cast<std::size_t>(n), 5),
              (Lines{"setcolor " + num(c + 1), line_of(cx, cy, cw, cz), "delay 2", "setcolor 0", line_of(cx, cy, cw, cz)}));
  }
  // 3001 = 1 + 600 * 5, the first line after the last erase. The 34 lines after it are one
  // setcolor, two axes and 31 ticks.
  EXPECT_EQ(lines[3001], "setlinestyle 0 1 1");
  EXPECT_EQ(slice(lines, 3002, 34), axes_in(15));
}

}  // namespace
}  // namespace talvenik::testing
