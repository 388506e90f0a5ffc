// Random shows, nothing pinned: twenty frames for each of a few seeds, and
// what every frame must do whatever its stages drew. Before each clear the
// test notes the generator and the dot settings the frame will start from,
// so the dots and stage A's pick can be worked out exactly.
#include <gtest/gtest.h>

#include <cstdint>

#include "catalogues/libraries.h"
#include "show/show.h"
#include "show/stage.h"
#include "stage_a/stage_a_fixture.h"
#include "support/fresh_show.h"
#include "support/surface_calls.h"

namespace talvenik::testing {
namespace {

constexpr int kFrames = 20;

// What the top of a pass finds: the generator, the dot colour and limit the
// previous frame left, and the drawing state (the previous frame's closing
// steps, or the set-up before the first frame).
struct PassStart {
  std::uint32_t generator;
  Int cc;
  double ix;
  Surface state;
};

struct RandomShow {
  Lines trace;
  std::vector<PassStart> passes;  // one per key test: kFrames + 1
};

RandomShow random_show(unsigned seed) {
  TestMachine tm;
  FrameState f;
  RandomShow show;
  ShowOptions options;
  options.frames = kFrames;
  options.before_clear = [&] { show.passes.push_back({machine().rng.state(), f.cc, f.ix, machine().surface}); };
  start_show(seed);
  show_loop(f, options);
  show.trace = tm.take_lines();
  return show;
}

// The frames of a trace: the lines after each key test up to the next one
// (only the loop tests for a key). The last has only the final clear.
std::vector<Lines> passes_of(const Lines& trace) {
  std::vector<Lines> out;
  for (const std::string& l : trace) {
    if (begins_with(l, "kbhit "))
      out.emplace_back();
    else if (!out.empty())
      out.back().push_back(l);
  }
  return out;
}

// What the loop draws from the top of a frame to stage A's note: the frame
// note, the grey axes, the dots (exactly, from the generator it starts
// with), the line style reset; `pick` gets stage A's pick.
Lines frame_opening(int n, const PassStart& start, int* pick) {
  Draws d(start.generator);
  Lines l{"# frame " + num(n)};
  for (const auto& a : axes_in(7)) l.push_back(a);
  for (double i = 1.0; i < start.ix; i += 1.0) {
    const int x1 = d(530), y1 = d(400), c = d(16);
    l.push_back("setcolor " + num(start.cc != 0 ? start.cc : c));
    l.push_back("circle " + num(x1 + 40) + " " + num(y1 + 35) + " 1");
  }
  d.skip(4);  // x, y, x2, y2
  l.push_back("setlinestyle 0 1 1");
  *pick = d(75);
  return l;
}

// The index of the note of stage `letter`, checking that it names an entry
// of the table by its number and name.
std::size_t stage_note(const Lines& frame, const Stage& stage, std::size_t from) {
  const std::string head = std::string("# stage ") + stage.letter + " ";
  const std::size_t at = find_line(frame, head, from);
  if (at == npos) {
    ADD_FAILURE() << "no note of stage " << stage.letter;
    return npos;
  }
  const std::string rest = frame[at].substr(head.size());
  const int pick = std::stoi(rest);
  EXPECT_GE(pick, 0);
  EXPECT_LT(pick, stage.size());
  if (pick >= 0 && pick < stage.size()) {
    EXPECT_EQ(rest, num(pick) + " " + stage.table[static_cast<std::size_t>(pick)].name);
  }
  EXPECT_EQ(count_prefix(frame, head), 1) << "stage " << stage.letter << " runs once";
  return at;
}

class RandomShows : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomShows, EveryFrameKeepsTheLoopsSteps) {
  const RandomShow show = random_show(GetParam());
  const std::vector<Lines> passes = passes_of(show.trace);
  ASSERT_EQ(passes.size(), kFrames + 1u);
  ASSERT_EQ(show.passes.size(), kFrames + 1u);
  EXPECT_EQ(count_prefix(show.trace, "kbhit 0"), kFrames);
  EXPECT_EQ(show.trace.back(), "kbhit 1");
  EXPECT_EQ(count_prefix(show.trace, "getch"), 0);

  for (int n = 1; n <= kFrames; ++n) {
    SCOPED_TRACE("frame " + num(n));
    const PassStart& start = show.passes[static_cast<std::size_t>(n - 1)];
    const Lines& frame = passes[static_cast<std::size_t>(n - 1)];
    // The frame's own lines end where the next pass's clear begins.
    ASSERT_GE(frame.size(), 4u);
    ASSERT_EQ(frame.back(), "cleardevice");
    const Lines own(frame.begin(), frame.end() - 1);

    int pick_a = -1;
    const Lines opening = frame_opening(n, start, &pick_a);
    ASSERT_GE(own.size(), opening.size() + 1);
    EXPECT_EQ(slice(own, 0, opening.size()), opening);
    EXPECT_EQ(own[opening.size()], "# stage A " + num(pick_a) + " " +
                                       stage_a_table().table[static_cast<std::size_t>(pick_a)].name);

    // The stages in order, the pause before B and C, the closing steps.
    const std::size_t a = stage_note(own, stage_a_table(), 0);
    const std::size_t b = stage_note(own, stage_b_table(), a);
    const std::size_t c = stage_note(own, stage_c_table(), b);
    ASSERT_NE(c, npos);
    EXPECT_EQ(a, opening.size());
    EXPECT_EQ(own[b - 1], "delay 300");
    EXPECT_EQ(own[c - 1], "delay 300");
    ASSERT_GE(own.size(), c + 4);
    EXPECT_EQ(slice(own, own.size() - 3, 3), (Lines{"delay 400", "settextstyle 1 0 1", "setbkcolor 0"}));

    // What the closing steps leave for the next frame: the triplex text,
    // horizontal, size 1, a black background, every setting in range.
    const Surface& after = show.passes[static_cast<std::size_t>(n)].state;
    EXPECT_EQ(after.bkcolor, 0);
    EXPECT_EQ(std::vector<int>({after.text_settings.font, after.text_settings.direction, after.text_settings.charsize}),
              std::vector<int>({1, 0, 1}));
    EXPECT_TRUE(state_in_range(after));
    // Stage A's dot settings last one frame: the next frame starts from 600
    // dots in their own colours unless this frame's stage A set them.
    const PassStart& next = show.passes[static_cast<std::size_t>(n)];
    const std::string& entry_a = stage_a_table().table[static_cast<std::size_t>(pick_a)].name;
    if (entry_a != std::string("dot_tint")) {
      EXPECT_EQ(next.cc, 0);
    }
    if (entry_a != std::string("dot_density")) {
      EXPECT_EQ(next.ix, 600.0);
    }
  }
  // The last pass only clears the screen and finds the key.
  EXPECT_TRUE(passes.back().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomShows, ::testing::Values(1u, 2u, 3u, 77u, 2026u, 40000u));

// Whole frames after a frame state and library scratch all at one extreme
// value (the dot limit too: none, or 32766 dots, then 599 again): the loop
// and the random entries end, inside their arrays, every setting in range.
class ExtremeStart : public ::testing::TestWithParam<Int> {};

TEST_P(ExtremeStart, FramesEnd) {
  for (const unsigned seed : {5u, 6u}) {
    TestMachine tm;
    start_show(seed);
    for (const LibraryUnderTest& library : libraries_under_test()) library.fill(GetParam());
    FrameState f;
    fill_frame(f, GetParam());
    ShowOptions options;
    options.frames = 3;
    show_loop(f, options);
    const Lines trace = tm.take_lines();
    EXPECT_EQ(count_prefix(trace, "# frame "), 3) << seed;
    EXPECT_EQ(trace.back(), "kbhit 1");
    EXPECT_TRUE(state_in_range(machine().surface));
    EXPECT_EQ(double(f.ix), 600.0);
    for (const LibraryUnderTest& library : libraries_under_test()) EXPECT_TRUE(library.intact()) << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeStart, ::testing::Values(Int(INT16_MIN), Int(-1), Int(INT16_MAX)));

}  // namespace
}  // namespace talvenik::testing
