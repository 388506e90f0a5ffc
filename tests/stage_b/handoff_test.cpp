// What stage B entries leave for stage C and for the next frame, followed
// by what reads it: cw and cv (the next frame's stage A), x2 and y2, the
// fill style and colour, the line style, and the show's counter i.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/raster/surface.h"
#include "stage_b/stage_b_fixture.h"
#include "support/pixels.h"

namespace talvenik::testing {
namespace {

constexpr int kNothingA = 59, kNothingC = 0, kArrows = 10;

// The loop in-process on fresh libraries after srand(seed), for as many
// frames as stage B has pins, stages A and C drawing nothing.
void run_frames(FrameState& f, unsigned seed, std::vector<int> stage_b) {
  reset_libraries();
  srand(seed);
  ShowOptions options;
  options.frames = static_cast<std::int64_t>(stage_b.size());
  options.pins[0] = {kNothingA};
  options.pins[1] = std::move(stage_b);
  options.pins[2] = {kNothingC};
  show_loop(f, options);
}

// The lines of stage B's entry in frame n: after its note, up to the pause
// that follows it.
Lines stage_b_lines(const Lines& trace, int n) {
  int frame = 0;
  std::size_t from = 0;
  for (; from < trace.size(); ++from) {
    if (trace[from].starts_with("# frame ")) ++frame;
    if (frame == n && trace[from].starts_with("# stage B ")) break;
  }
  std::size_t to = find_line(trace, "# stage C ", from);
  return {trace.begin() + static_cast<long>(from) + 1, trace.begin() + static_cast<long>(to) - 1};
}

using Pair = std::pair<long, long>;

// Where each entry leaves cw and cv, read from its own trace.
struct LeavesCwCv {
  int entry;
  std::function<Pair(const Lines&)> from_trace;
};

const LeavesCwCv kLeaves[] = {
    // The last ring of the tethered walk is at (cw, cz); its line starts there.
    {43, [](const Lines& t) { return Pair{args(matching(t, "line ").back())[0], 0}; }},
    // The closing star is drawn at (cx - 30, cy - 30) = (cw - 30, cv - 30):
    // its first stroke starts at (cw, cv - 10).
    {45, [](const Lines& t) {
       const Args a = args(matching(t, "line ")[matching(t, "line ").size() - 10]);
       return Pair{a[0], a[1] + 10};
     }},
    // The last ring: circle(cw + 30, cz + 30, 10).
    {49, [](const Lines& t) { return Pair{args(matching(t, "circle ").back())[0] - 30, 0}; }},
    // The last ellipse's radii.
    {39, [](const Lines& t) {
       const Args a = args(matching(t, "fillellipse ").back());
       return Pair{a[2], a[3]};
     }},
    // The last arc: start angle cv, end angle cw.
    {66, [](const Lines& t) {
       const Args a = args(matching(t, "arc ").back());
       return Pair{a[3], a[2]};
     }},
    // The radius of the spiral's rings.
    {62, [](const Lines& t) { return Pair{args(matching(t, "circle ").back())[2], 0}; }},
};

// cw and cv as the entry left them reach the next frame's stage A: the
// background, stage C and the next frame's stages before B do not touch them.
TEST(StageBHandoff, CwAndCvReachTheNextFrame) {
  for (const LeavesCwCv& c : kLeaves) {
    SCOPED_TRACE("entry " + num(c.entry));
    TestMachine tm;
    FrameState f;
    run_frames(f, 12, {c.entry, kArrows});
    Pair want = c.from_trace(stage_b_lines(tm.lines(), 1));
    if (c.entry == 43 || c.entry == 49 || c.entry == 62) want.second = f.cv;  // these leave cv alone
    EXPECT_EQ((Pair{f.cw, f.cv}), want);
  }
}

// The fill style of the entry's last accepted setfillstyle stays for stage
// C: a fill drawn next is in that pattern and colour.
TEST(StageBHandoff, FillStyleReachesStageC) {
  struct Case {
    int entry;
    unsigned seed;
  };
  for (const Case c : {Case{30, 1}, Case{39, 2}, Case{64, 3}, Case{65, 4}}) {
    SCOPED_TRACE("entry " + num(c.entry));
    TestMachine tm;
    const Lines trace = over_fresh_frame(tm, c.seed, [&](FrameState& f) { entry_b(c.entry).run(f); });
    Args want;
    for (const Args& a : args_of(trace, "setfillstyle "))
      if (a[0] <= 11) want = a;
    const FillSettings left = tm->surface.fill_settings;
    EXPECT_EQ((Args{left.pattern, left.color}), want);
    ASSERT_EQ(want.size(), 2u);
    if (c.entry == 64 || c.entry == 65) {
      EXPECT_EQ(want[0], 1);  // solid
    }
    cleardevice();
    setcolor(15);
    fillellipse(320, 240, 40, 40);
    if (want[0] <= 1) {  // empty (background) or solid
      EXPECT_EQ(int(tm->surface.pixels[240 * 640 + 320]), want[0] == 0 ? 0 : want[1] % 16);
    } else {
      EXPECT_GT(count_pixels(tm->surface, int(want[1] % 16)), 0);
    }
  }
}

// Entries 2 and 9 assign x2 and y2, which stage C's routines are given:
// entry 2 leaves its last label's place (its moveto less 50), entry 9 the
// place it drew before calling counter_lines.
TEST(StageBHandoff, X2AndY2ReachStageC) {
  for (const int entry : {2, 9}) {
    SCOPED_TRACE("entry " + num(entry));
    TestMachine tm;
    Args left;
    const Lines trace = over_fresh_frame(tm, 1, [&](FrameState& f) {
      entry_b(entry).run(f);
      left = {f.x2, f.y2};
    });
    if (entry == 2) {
      const Args last = args(matching(trace, "moveto ").back());
      EXPECT_EQ(count_prefix(trace, "moveto "), 199);
      EXPECT_EQ(left, (Args{last[0] - 50, last[1] - 50}));
    } else {
      Draws d = after_frame(1);
      const long x2 = d(480), y2 = d(380);
      EXPECT_EQ(left, (Args{x2, y2}));
    }
  }
}

// The scenes that change the line style end solid and normal width, so
// stage C and the next frame's axes find it reset.
TEST(StageBHandoff, ScenesThatSetALineStyleResetIt) {
  for (int entry : {34, 38, 45, 48, 51, 66, 68, 70}) {
    TestMachine tm;
    const Lines trace = over_fresh_frame(tm, 5, [&](FrameState& f) { entry_b(entry).run(f); });
    const LineSettings& l = tm->surface.line_settings;
    EXPECT_EQ((Args{l.style, l.thickness}), (Args{0, 1})) << entry;
    EXPECT_GT(count_prefix(trace, "setlinestyle "), 0) << entry;
  }
}

// Entry 64 counts its rows with the show's i and leaves it at 10.0; the
// next frame's dot loop sets it to 1.0 first and draws all 599 dots.
TEST(StageBHandoff, TileGridLeavesIAndTheNextFrameDrawsAllDots) {
  TestMachine tm;
  FrameState f;
  run_frames(f, 3, {64, kArrows});
  const Lines trace = tm.lines();
  const std::size_t second = find_line(trace, "# frame 2");
  ASSERT_NE(second, npos);
  const std::size_t stage_a = find_line(trace, "# stage A ", second);
  int dots = 0;
  for (std::size_t n = second; n < stage_a; ++n) dots += trace[n].starts_with("circle ") && trace[n].ends_with(" 1");
  EXPECT_EQ(dots, 599);
  const Lines first_b = stage_b_lines(trace, 1);
  EXPECT_EQ(count_prefix(first_b, "fillpoly 5 "), 81);
}

}  // namespace
}  // namespace talvenik::testing
