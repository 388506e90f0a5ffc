// What stage C leaves behind: the background colour of values 6 and 8 until
// the loop sets it back at the end of the frame, the point (cw, cv) that
// stage A's jagged orbits of the next frame start from, and the dot counter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stage_c/stage_c_fixture.h"

namespace talvenik::testing {
namespace {

using NextFrame = StageCTest;

constexpr int kNothingA = 59, kJaggedOrbits = 67;

// The background stays from the value's setbkcolor to the loop's closing
// pause and its setbkcolor 0; the picture keeps its colour numbers.
TEST_F(NextFrame, BackgroundColourLastsToTheEndOfTheFrame) {
  for (const int value : {6, 8}) {
    for (unsigned seed : {1u, 9u}) {
      SCOPED_TRACE("value " + num(value) + ", seed " + num(seed));
      SetUp();
      const Lines trace = run_show(seed, 1, {kNothingA}, {}, {value});
      const Lines section = stage_c_of_frame(trace, 1);
      const Lines set = matching(section, "setbkcolor ");
      ASSERT_EQ(set.size(), 1u);
      const long colour = args(set[0])[0];
      EXPECT_TRUE(value == 6 ? colour == 1 : colour >= 1 && colour <= 15) << set[0];
      const std::size_t end = find_line(trace, "# stage C ") + 1 + section.size();
      EXPECT_EQ(Lines(trace.begin() + static_cast<long>(end), trace.begin() + static_cast<long>(end) + 3),
                (Lines{"delay 400", "settextstyle 1 0 1", "setbkcolor 0"}));
      EXPECT_EQ(screen().bkcolor, 0);
    }
  }
  // Value 8 alone: the colour is set and only the axes change colour.
  srand(4);
  cleardevice();
  frame_background(f);
  const Frame before = screen().pixels;
  run_on_picture(8, 4);
  EXPECT_EQ(screen().bkcolor, Draws(4)(15) + 1);
  int changed = 0;
  for (std::size_t n = 0; n < before.size(); ++n) {
    if (before[n] == screen().pixels[n]) continue;
    ++changed;
    const int x = static_cast<int>(n) % 640, y = static_cast<int>(n) / 640;
    EXPECT_EQ(colour_of(screen().pixels[n]), 8u);
    EXPECT_TRUE((x >= 25 && x <= 35) || (y >= 436 && y <= 446)) << x << ", " << y;  // on the axes or a tick
  }
  EXPECT_GT(changed, 0);
}

// Values that leave (cw, cv): frame 1 runs the value, and frame 2's first
// stage A line goes to that point when stage A runs its jagged orbits.
TEST_F(NextFrame, ValuesLeaveTheirPointForTheNextFrame) {
  struct Case {
    int value;
    std::function<void(const FrameState&, const Lines&)> left;
  };
  const Case cases[] = {
      {23, [](const FrameState& s, const Lines&) {
         EXPECT_TRUE(s.cw >= 3 && s.cw <= 39) << s.cw;
         EXPECT_TRUE(s.cv >= -100 && s.cv <= 99) << s.cv;
       }},
      {27, [](const FrameState& s, const Lines& section) {
         // The second grid row is cw below the first.
         const auto reads = args_of(section, "getpixel ");
         ASSERT_GT(reads.size(), 551u);
         EXPECT_EQ(reads[550][1], 30 + s.cw);
       }},
      {29, [](const FrameState& s, const Lines&) { EXPECT_EQ(s.cw, 5); }},
      {33, [](const FrameState& s, const Lines& section) {
         const auto segments = args_of(section, "line ");
         ASSERT_FALSE(segments.empty());
         EXPECT_EQ(s.cw + 30, segments.back()[2]);
         EXPECT_EQ(s.cv, -278);
       }},
      {36, [](const FrameState& s, const Lines&) {
         EXPECT_EQ(s.cw, 460);
         EXPECT_TRUE(s.cv >= 0 && s.cv <= 4) << s.cv;
         EXPECT_TRUE(s.x >= 0 && s.x <= 5) << s.x;
       }},
  };
  for (const Case& c : cases)
    for (unsigned seed : {2u, 3u}) {
      SCOPED_TRACE("value " + num(c.value) + ", seed " + num(seed));
      SetUp();
      f = FrameState{};
      std::vector<FrameState> at_clear;
      const Lines trace = run_show(seed, 2, {kNothingA, kJaggedOrbits}, {}, {c.value, 0},
                                   [&] { at_clear.push_back(f); });
      ASSERT_EQ(at_clear.size(), 3u);
      const FrameState& left = at_clear[1];
      c.left(left, stage_c_of_frame(trace, 1));
      const std::size_t stage_a = find_line(trace, "# stage A " + num(kJaggedOrbits) + " ");
      const std::size_t first = find_line(trace, "line ", stage_a);
      ASSERT_NE(first, npos);
      const Args segment = args(trace[first]);
      EXPECT_EQ(std::vector<long>(segment.begin() + 2, segment.end()), (std::vector<long>{left.cw, left.cv}));
    }
}

// Value 32 counts with the show driver's i and leaves it at 10; the next
// frame's dot loop starts it at 1 again and draws its 599 dots.
TEST_F(NextFrame, HistogramLeavesTheDotCounterToTheNextFrame) {
  std::vector<double> at_clear;
  const Lines trace = run_show(6, 2, {kNothingA}, {}, {32, 0}, [&] { at_clear.push_back(show::i); });
  ASSERT_EQ(at_clear.size(), 3u);
  EXPECT_EQ(at_clear[1], 10.0);
  const std::size_t second = find_line(trace, "# frame 2");
  ASSERT_NE(second, npos);
  const std::size_t stage_a = find_line(trace, "# stage A ", second);
  EXPECT_EQ(count_prefix(Lines(trace.begin() + static_cast<long>(second), trace.begin() + static_cast<long>(stage_a)),
                         "circle "),
            599);
  EXPECT_EQ(at_clear[2], 600.0);
}

}  // namespace
}  // namespace talvenik::testing
