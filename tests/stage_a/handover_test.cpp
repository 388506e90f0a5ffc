// What stage A entries hand on: the frame parameters x2 and y2 that the
// number scenes move, the point (cw, cv) that jagged_orbits starts from in
// a later frame, and the background colour that lasts until the frame ends.
#include <optional>

#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using Handover = StageATest;

// The number scenes leave x2 and y2 at the last number's place, where a
// later routine of the same frame (here one_circle's guide line) finds them.
TEST_F(Handover, NumberScenesMoveTheFrameParametersForWhatFollows) {
  for (const int numbers : {21, 28, 34}) {
    for (const unsigned seed : {1u, 2u}) {
      SCOPED_TRACE("entry " + num(numbers) + " seed " + num(seed));
      SetUp();
      f = FrameState{};
      frame(seed);
      const Lines printed = entry(numbers);
      const Args place = args(matching(printed, "moveto ").back());
      EXPECT_EQ((Args{f.x2, f.y2}), (Args{place[0] - 50, place[1] - 50}));
      const Lines after = entry(2);
      EXPECT_EQ(after[find_line(after, "line ")], "line " + num(f.x + 30) + " " + num(f.y + 40) + " " +
                                                      num(place[0] - 50 + 400) + " " + num(place[1] - 50 + 50));
    }
  }
}

// What an entry's trace says of the point (cw, cv) it leaves, where it
// assigns either.
struct Point {
  std::optional<long> cw, cv;
};

Point left_point(int entry, const Lines& lines) {
  switch (entry) {
    case 67: {  // the last segment's start
      const Args a = args(matching(lines, "line ").back());
      return {a[0], a[1]};
    }
    case 46: {  // the last box: cv and cw are its size less 2
      const Args a = args(matching(lines, "rectangle ").back());
      return {a[3] - a[1] - 2, a[2] - a[0] - 2};
    }
    case 65: {  // the marker ring (cv, 250, 10), not one of the frame's dots
      for (const auto& a : args_of(lines, "circle "))
        if (a[1] == 250 && a[2] == 10) return {std::nullopt, a[0]};
      return {};
    }
    default:  // assigns neither
      return {};
  }
}

// Each frame runs one entry over its own background; the last frame runs
// jagged_orbits, whose first segment ends at the point the earlier frames
// left, through however many frames that touched neither coordinate.
TEST_F(Handover, JaggedOrbitsStartFromThePointEarlierFramesLeft) {
  struct Case {
    const char* kind;
    std::vector<int> before;  // the entries of the earlier frames
  };
  const Case cases[] = {
      {"first frame of the show", {}},
      {"after jagged orbits", {67}},
      {"after pattern boxes", {46}},
      {"after a marker that moves cv only", {46, 65}},
      {"through frames that touch neither", {67, 59, 17, 25}},
      {"after jagged orbits twice", {67, 59, 67}},
  };
  for (const Case& c : cases) {
    for (const unsigned seed : {1u, 9u}) {
      SCOPED_TRACE(std::string(c.kind) + ", seed " + num(seed));
      SetUp();
      f = FrameState{};
      srand(seed);
      long cw = 0, cv = 0;  // the show starts with zero
      for (const int n : c.before) {
        const Lines lines = trace_of(tm, [&] { run_entry_alone(stage_a_table().table[static_cast<std::size_t>(n)], f); });
        const Point p = left_point(n, lines);
        cw = p.cw.value_or(cw), cv = p.cv.value_or(cv);
      }
      tm.take_lines();
      cleardevice();
      frame_background(f);
      const Lines orbits = entry(67);
      const Args first = args(orbits[find_line(orbits, "line ")]);
      EXPECT_EQ((Args{first[2], first[3]}), (Args{cw, cv}));
    }
  }
}

// The tint lasts for the rest of the frame: the loop sets black again last.
TEST_F(Handover, BackgroundTintLastsUntilTheFrameEnds) {
  srand(4);
  ShowOptions options;
  options.frames = 1;
  options.pins[0] = {36}, options.pins[1] = {10}, options.pins[2] = {0};
  show_loop(f, options);
  const Lines lines = tm.take_lines();
  const Lines tints = matching(lines, "setbkcolor ");
  ASSERT_EQ(tints.size(), 2u);
  EXPECT_EQ(tints[0], "setbkcolor " + num(f.c + 1));
  EXPECT_EQ(tints[1], "setbkcolor 0");
  // The frame's last call, before the next pass's clear and key test.
  EXPECT_EQ(slice(lines, lines.size() - 3, 3), (Lines{"setbkcolor 0", "cleardevice", "kbhit 1"}));
}

}  // namespace
}  // namespace talvenik::testing
