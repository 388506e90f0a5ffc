// The show loop as the program runs it: the calls of a frame, the state a
// frame leaves for the next, the pauses, and the key test that ends it.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "program_run.h"
#include "show/show.h"
#include "support/test_machine.h"

namespace talvenik::testing {
namespace {

// The classic generator, so the tests know what each draw gives.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : state_(seed) {}
  int random(int n) {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFF) % n;
  }

 private:
  std::uint32_t state_;
};

std::vector<std::string> axes(int colour) {
  std::vector<std::string> l{"setcolor " + std::to_string(colour), "line 30 30 30 441", "line 30 441 580 441"};
  for (int j = 1; j <= 13; ++j) l.push_back("line 25 " + std::to_string(441 - 30 * j) + " 35 " + std::to_string(441 - 30 * j));
  for (int j = 1; j <= 18; ++j) l.push_back("line " + std::to_string(30 * j + 30) + " 436 " + std::to_string(30 * j + 30) + " 446");
  return l;
}

// Stage A entries that only set the next frame's dots, or draw nothing.
constexpr int kDotTint = 25, kDotDensity = 26, kNothingA = 59;
constexpr int kNothingC = 0;

// What the first frame must trace, from the seeding to stage B's note, when
// stage A is pinned to one of the entries above and stage B to entry_b.
struct FirstFrame {
  std::vector<std::string> lines;
  int cc = 0;         // the dot colour the entry left for frame 2
  double ix = 600.0;  // the dot limit it left
};

FirstFrame first_frame(std::uint32_t seed, int entry_a, int entry_b, const std::string& name_b) {
  Generator g(seed);
  FirstFrame f;
  auto& l = f.lines;
  l = {"srand " + std::to_string(seed), "cleardevice", "kbhit 0", "# frame 1"};
  for (const auto& a : axes(7)) l.push_back(a);
  for (int i = 1; i < 600; ++i) {
    const int x1 = g.random(530), y1 = g.random(400), c = g.random(16);
    l.push_back("setcolor " + std::to_string(c));
    l.push_back("circle " + std::to_string(x1 + 40) + " " + std::to_string(y1 + 35) + " 1");
  }
  for (int n : {200, 380, 200, 380}) g.random(n);  // x, y, x2, y2
  l.push_back("setlinestyle 0 1 1");
  const int s = g.random(75);
  const char* name_a = entry_a == kDotTint ? "dot_tint" : entry_a == kDotDensity ? "dot_density" : "nothing";
  l.push_back("# stage A " + std::to_string(entry_a) + " " + name_a + " (pinned; drawn " + std::to_string(s) + ")");
  if (entry_a == kDotTint) f.cc = g.random(16);
  if (entry_a == kDotDensity) f.ix = g.random(2600);
  l.push_back("delay 300");
  const int p = g.random(74);
  l.push_back("# stage B " + std::to_string(entry_b) + " " + name_b + " (pinned; drawn " + std::to_string(p) + ")");
  return f;
}

// The lines of frame n (1-based): from its note to the next pass's clear and
// key test (stage entries may clear the screen too, but only the loop polls).
std::vector<std::string> frame_lines(const std::vector<std::string>& trace, int n) {
  const std::string note = "# frame " + std::to_string(n);
  std::size_t from = 0;
  while (from < trace.size() && trace[from] != note) ++from;
  if (from == trace.size()) return {};
  std::size_t to = from + 1;
  while (to + 1 < trace.size() && !(trace[to] == "cleardevice" && trace[to + 1].starts_with("kbhit "))) ++to;
  if (to + 1 >= trace.size()) to = trace.size();
  return {trace.begin() + static_cast<long>(from), trace.begin() + static_cast<long>(to)};
}

// The colours of the dots a frame drew: the circles of radius 1 between the
// axes and the line style reset that follows the dots.
std::vector<std::string> dot_colours(const std::vector<std::string>& frame) {
  std::vector<std::string> colours;
  for (std::size_t n = 1 + 34; n + 1 < frame.size() && frame[n] != "setlinestyle 0 1 1"; n += 2)
    colours.push_back(frame[n]);
  return colours;
}

std::vector<std::string> pinned(int frames, const std::string& a, const std::string& c, std::uint32_t seed) {
  return {"--run", "--frames", std::to_string(frames), "--seed", std::to_string(seed), "--stage-a", a,
          "--stage-b", "5", "--stage-c", c};
}

TEST(ShowLoop, FirstFrameMakesItsCallsInOrder) {
  const ProgramRun run = run_headless(pinned(1, "59", "0", 21));
  ASSERT_EQ(run.status, 0) << run.err;
  const FirstFrame expected = first_frame(21, kNothingA, 5, "bar_graph");
  const auto start = std::find(run.trace.begin(), run.trace.end(), "srand 21");
  ASSERT_GE(run.trace.end() - start, static_cast<long>(expected.lines.size()));
  EXPECT_EQ(joined({start, start + static_cast<long>(expected.lines.size())}), joined(expected.lines));
}

// Every frame ends the same way whatever its stages drew: stage C's note (here
// the entry that draws nothing), the closing pause, the text style and black
// background for the next frame, then the next pass clears and tests for a key.
TEST(ShowLoop, FramesEndWithTheClosingPauseAndTheLastKeyTest) {
  const ProgramRun run = run_headless(pinned(3, "59", "0,38", 5));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::regex closing_note("# stage C (0 nothing|38 nothing) \\(pinned; drawn [0-9]+\\)");
  for (int n = 1; n <= 3; ++n) {
    const auto frame = frame_lines(run.trace, n);
    ASSERT_GE(frame.size(), 4u) << "frame " << n;
    EXPECT_TRUE(std::regex_match(frame[frame.size() - 4], closing_note)) << frame[frame.size() - 4];
    EXPECT_EQ(std::vector<std::string>(frame.end() - 3, frame.end()),
              (std::vector<std::string>{"delay 400", "settextstyle 1 0 1", "setbkcolor 0"}));
  }
  EXPECT_TRUE(frame_lines(run.trace, 4).empty());
  // The pins take turns: frame 1 runs C 0, frame 2 C 38, frame 3 C 0.
  EXPECT_TRUE(frame_lines(run.trace, 2)[frame_lines(run.trace, 2).size() - 4].starts_with("# stage C 38 "));
  const auto goodbye = fixture("goodbye");
  ASSERT_GT(run.trace.size(), goodbye.size() + 2);
  const auto tail = run.trace.end() - static_cast<long>(goodbye.size()) - 2;
  EXPECT_EQ(joined({tail, run.trace.end()}), joined([&] {
              std::vector<std::string> l{"cleardevice", "kbhit 1"};
              l.insert(l.end(), goodbye.begin(), goodbye.end());
              return l;
            }()));
}

// Stage A entries 25 and 26 set the next frame's dot colour and dot count;
// the frame after that is normal again.
TEST(ShowLoop, DotSettingsLastOneFrame) {
  struct Case {
    int entry;
    std::uint32_t seed;
  };
  // Seeds chosen so that both a colour and "no colour" (0), and a small and
  // a large dot count, are met.
  std::vector<Case> cases;
  bool tint_zero = false, tint_colour = false, small = false, large = false;
  for (std::uint32_t seed = 1; seed < 2000 && !(tint_zero && tint_colour && small && large); ++seed) {
    const int cc = first_frame(seed, kDotTint, 5, "bar_graph").cc;
    const double ix = first_frame(seed, kDotDensity, 5, "bar_graph").ix;
    if (cc == 0 && !tint_zero) cases.push_back({kDotTint, seed}), tint_zero = true;
    if (cc != 0 && !tint_colour) cases.push_back({kDotTint, seed}), tint_colour = true;
    if (ix < 300 && !small) cases.push_back({kDotDensity, seed}), small = true;
    if (ix > 1500 && !large) cases.push_back({kDotDensity, seed}), large = true;
  }
  ASSERT_EQ(cases.size(), 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry) + ", seed " + std::to_string(c.seed));
    const FirstFrame first = first_frame(c.seed, c.entry, 5, "bar_graph");
    const ProgramRun run = run_headless(pinned(3, std::to_string(c.entry) + ",59,59", "0", c.seed));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto second = dot_colours(frame_lines(run.trace, 2));
    const auto third = dot_colours(frame_lines(run.trace, 3));
    const std::size_t want = first.ix > 1 ? static_cast<std::size_t>(first.ix) - 1 : 0;
    EXPECT_EQ(second.size(), want);
    EXPECT_EQ(third.size(), 599u);
    if (first.cc != 0)
      EXPECT_EQ(std::count(second.begin(), second.end(), "setcolor " + std::to_string(first.cc)), 599);
    else
      EXPECT_GT(std::set<std::string>(second.begin(), second.end()).size(), 8u);
    EXPECT_GT(std::set<std::string>(third.begin(), third.end()).size(), 8u);
  }
}

// The pauses around the stages: sd, sd, then sd + 100, with sd from --speed or
// the speed page (which always starts at 7 and replaces sd even on RETURN).
TEST(ShowLoop, PausesFollowTheSpeed) {
  struct Case {
    std::vector<std::string> args;
    int sd;
  };
  const Case cases[] = {
      {{"--run"}, 300},
      {{"--run", "--speed", "10"}, 0},
      {{"--run", "--speed", "1"}, 900},
      {{"--keys", "up,return,down,return,return"}, 400},
      {{"--speed", "10", "--keys", "up,return,return,return"}, 300},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--frames", "1", "--seed", "3", "--stage-a", "59", "--stage-c", "0"});
    const ProgramRun run = run_headless(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto frame = frame_lines(run.trace, 1);
    const auto after = [&](const std::string& prefix) {
      for (std::size_t n = 0; n + 1 < frame.size(); ++n)
        if (frame[n].starts_with(prefix)) return frame[n + 1];
      return std::string("(no line after ") + prefix + ")";
    };
    EXPECT_EQ(after("# stage A 59 "), "delay " + std::to_string(c.sd)) << c.args.back();
    EXPECT_EQ(after("# stage C 0 "), "delay " + std::to_string(c.sd + 100)) << c.args.back();
  }
}

// A key typed while the Run screen shows, or in the second after it, ends
// the show at its first key test: one clear, then the goodbye.
TEST(ShowLoop, KeyBeforeTheFirstFrame) {
  for (const char* keys : {"return,@600,x", "return,@1200,x", "return,@1800,x"}) {
    const ProgramRun run = run_headless({"--keys", keys, "--seed", "7"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(joined(run.trace), joined(fixture("run_at_once"))) << keys;
  }
}

// A key typed during a frame ends the show only after that frame, its
// closing pause and the next clear.
TEST(ShowLoop, KeyDuringAFrameEndsTheShowAfterIt) {
  // The show starts at 1800 ms: title 500, Run screen 300, then 1000.
  const ProgramRun run = run_headless({"--run", "--seed", "9", "--stage-a", "59", "--stage-c", "0", "--keys", "@1850,x"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(frame_lines(run.trace, 1).empty());
  EXPECT_TRUE(frame_lines(run.trace, 2).empty());
  EXPECT_EQ(frame_lines(run.trace, 1).back(), "setbkcolor 0");
}

// The dot loop counts the whole values 1, 2, ... below its limit: none for a
// limit of 0 or 1, and then the last dot is still the one an earlier frame
// drew, and stage A finds the axes' colour current.
TEST(ShowLoop, DotLimitOfOneOrLessDrawsNoDot) {
  struct Case {
    double ix;
    std::size_t dots;
  };
  for (const Case c : {Case{0.0, 0}, Case{1.0, 0}, Case{2.0, 1}, Case{3.0, 2}}) {
    SCOPED_TRACE("ix " + std::to_string(c.ix));
    TestMachine m;
    FrameState f;
    f.ix = c.ix;
    f.x1 = 11, f.y1 = 22, f.c = 5;
    ShowOptions options;
    options.frames = 1;
    // Entries that leave the last dot alone: nothing, arrows (cx, cy), nothing.
    options.pins[0] = {kNothingA}, options.pins[1] = {10}, options.pins[2] = {kNothingC};
    show_loop(f, options);
    const auto frame = frame_lines(m.lines(), 1);
    ASSERT_GT(frame.size(), 35u + 2 * c.dots);
    EXPECT_EQ(dot_colours(frame).size(), c.dots);
    EXPECT_EQ(frame[35 + 2 * c.dots], "setlinestyle 0 1 1");
    if (c.dots == 0) {
      EXPECT_EQ(std::vector<int>({f.x1, f.y1, f.c}), std::vector<int>({11, 22, 5}));
    }
    EXPECT_EQ(double(f.ix), 600.0);
  }
}

// --exit-after ends the show at the first key test at or after that time, as
// a key would. The show starts 1.8 s in (title 500 ms, Run screen 300, then
// 1000): one second ends it before any frame, two after the first.
TEST(ShowLoop, ExitAfterEndsAtTheFirstKeyTestPastTheTime) {
  const auto run = [](const char* seconds) {
    return run_headless({"--run", "--seed", "7", "--exit-after", seconds, "--stage-a", "59", "--stage-b", "10",
                         "--stage-c", "0"});
  };
  const ProgramRun before = run("1");
  EXPECT_EQ(before.status, 0) << before.err;
  EXPECT_EQ(joined(before.trace), joined(fixture("run_option")));

  const ProgramRun after = run("2");
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_FALSE(frame_lines(after.trace, 1).empty());
  EXPECT_TRUE(frame_lines(after.trace, 2).empty());
  const auto goodbye = fixture("goodbye");
  ASSERT_GT(after.trace.size(), goodbye.size() + 1);
  EXPECT_EQ(after.trace[after.trace.size() - goodbye.size() - 1], "kbhit 1");
}

// --screenshot after a show holds the picture its last frame left: the axes,
// not the black screen of the loop's final clear nor the goodbye's title.
TEST(ShowLoop, ScreenshotKeepsTheLastFramesPicture) {
  const std::string png = ::testing::TempDir() + "talvenik-show-shot.png";
  std::remove(png.c_str());
  const ProgramRun run = run_headless({"--run", "--seed", "7", "--frames", "1", "--stage-a", "59", "--stage-b", "10",
                                       "--stage-c", "0", "--screenshot", png});
  ASSERT_EQ(run.status, 0) << run.err;
  int width = 0;
  const auto rgb = read_picture(png, &width);
  ASSERT_EQ(rgb.size(), 640u * 480u * 3u);
  ASSERT_EQ(width, 640);
  // The vertical axis below the title's band: x 30, y 210..441.
  int lit = 0;
  for (int y = 210; y <= 441; ++y) {
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * 640 + 30) * 3];
    lit += (p[0] | p[1] | p[2]) != 0;
  }
  EXPECT_GE(lit, 200);
}

}  // namespace
}  // namespace talvenik::testing
