// The stage A entries that call a scene routine: what each sets up before
// the routine, the arguments it takes from the frame, and the pause or
// reset after it, checked against the routine run by itself on the same
// frame and the same draws.
#include <functional>
#include <set>

#include "shell/catalogues.h"
#include "stage_a/stage_a_fixture.h"

namespace talvenik::testing {
namespace {

using Steps = std::function<Lines(FrameState&)>;
using FrameArgs = std::function<RoutineArgs(const FrameState&)>;

struct Wrapped {
  int entry;
  Steps before;
  std::vector<const char*> routines;  // in order, with `between` after each but the last
  FrameArgs args;
  Steps after;
  Lines between = {};
};

void PrintTo(const Wrapped& w, std::ostream* os) { *os << "entry " << w.entry; }

Steps lines(Lines l) {
  return [l](FrameState&) { return l; };
}
Steps axes(int colour) { return lines(axes_in(colour)); }
const Steps kNothing = lines({});

RoutineArgs no_args(const FrameState&) { return {}; }
RoutineArgs frame_args(const FrameState& f) { return {f.x, f.y, f.x2, f.y2, 0, 0}; }

// After the routine: the axes again in the colour one past c, as c stands.
Lines axes_past_c(const FrameState& f) { return axes_in(f.c + 1); }

const Wrapped kCases[] = {
    {1, kNothing, {"circle_line"}, frame_args, kNothing},
    {2, kNothing, {"one_circle"}, frame_args, kNothing},
    {3, kNothing, {"circle_matrix"}, no_args, kNothing},
    {4, kNothing, {"follow_line"}, frame_args, lines({"setlinestyle 0 1 1"})},
    {5, kNothing, {"line_movepoint"}, frame_args,
     [](FrameState& f) {
       Lines l = axes_past_c(f);
       l.push_back("setlinestyle 0 1 1");
       return l;
     }},
    {7, kNothing, {"znq_factor"}, [](const FrameState& f) { return RoutineArgs{f.x, f.y, f.x1, f.y1, f.x2, f.y2}; },
     kNothing},
    {8, kNothing, {"moving_dotted"}, frame_args, lines({"setlinestyle 0 1 1"})},
    {9, kNothing, {"drop_circle"}, no_args, kNothing},
    {10, kNothing, {"circle_circle"}, no_args, kNothing},
    {11, kNothing, {"abc_labels"}, frame_args, kNothing},
    {13, kNothing, {"black_hole"}, [](const FrameState& f) { return RoutineArgs{f.x, f.y}; }, axes_past_c},
    {14, kNothing, {"max_min"}, frame_args, lines({"delay 100"})},
    {15, kNothing, {"circle_locator"}, no_args, lines(axes_lines())},  // in the colour it leaves
    {24, kNothing, {"atom_ellipse"}, no_args, kNothing},
    {29, kNothing, {"rising_dots"}, no_args, kNothing},
    // The cross-hair starts at the mean of the frame parameters and the last dot.
    {32, kNothing, {"focal_disp"},
     [](const FrameState& f) { return RoutineArgs{(f.x + f.x1 + f.x2) / 3 + 200, (f.y + f.y1 + f.y2) / 3 + 50}; },
     lines({"settextstyle 1 0 1"})},
    {35, [](FrameState& f) { f.c = random(14); return axes_in(f.c + 1); }, {"standard_deviation"}, no_args,
     lines({"delay 400"})},
    {37, kNothing, {"xy_factors"}, no_args, kNothing},
    {38, kNothing, {"xyz_factors"}, no_args, lines({"delay 50"})},
    {39, kNothing, {"two_boxes"}, no_args, lines({"delay 300"})},
    {40, kNothing, {"xy_binary"}, no_args, lines({"delay 200"})},
    {41, kNothing, {"variable_fit"}, no_args, lines({"delay 100"})},
    {43, axes(0), {"color_boxes", "number_matrix"}, no_args, kNothing},
    {44, axes(7), {"abs_straight"}, no_args, lines({"delay 200"})},
    {45, axes(7), {"abs_circles"}, no_args, lines({"delay 300"})},
    {47, kNothing, {"high_conc"}, no_args, lines({"delay 200"})},
    {48, kNothing, {"big_rect"}, no_args, kNothing},
    {49, kNothing, {"dotted_shape"}, no_args, lines({"setlinestyle 0 1 1"})},
    {50, kNothing, {"multi_mapping"}, no_args, lines({"delay 100", "setlinestyle 0 1 1"})},
    {51, kNothing, {"three_factors"}, no_args, kNothing},
    {52, kNothing, {"low_conc"}, no_args, kNothing},
    {54, kNothing, {"snow_flakes"}, no_args, kNothing},
    {56, axes(8), {"dot_analysis"}, no_args, kNothing},
    {57, axes(0), {"number_splash"}, no_args, lines({"settextstyle 1 0 1"})},
    {58, axes(8), {"four_trans"}, no_args, kNothing},
    {61, axes(0), {"earth_quake"}, no_args, lines({"delay 200"})},
    {63, axes(0), {"ir_graph"}, no_args, kNothing},
    {68, kNothing, {"atom_draw"}, no_args, kNothing},
    {69, axes(0), {"dervative_title", "integral_factor"}, no_args, lines({"setlinestyle 0 1 1", "delay 500"}),
     {"setcolor 15"}},
    {70, axes(0), {"xy2_circles"}, no_args, lines({"delay 100"})},
    {71, kNothing, {"xy_circles"}, no_args, lines({"delay 100", "settextstyle 1 0 1"})},
    {74, kNothing, {"line_globe"}, no_args, lines({"setlinestyle 0 1 1"})},
};

class RoutineEntries : public StageATest, public ::testing::WithParamInterface<Wrapped> {};

TEST_P(RoutineEntries, SetUpThenTheRoutineThenWhatFollows) {
  const Wrapped& w = GetParam();
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + num(seed));
    // The entry, and the frame state it leaves.
    SetUp();
    f = FrameState{};
    frame(seed);
    const Lines got = entry(w.entry);
    const Args left{f.cx, f.cy};

    // The same frame and draws: the set-up, the routine alone, what follows.
    SetUp();
    f = FrameState{};
    frame(seed);
    Lines want = w.before(f);
    const RoutineArgs args = w.args(f);
    for (std::size_t n = 0; n < w.routines.size(); n++) {
      const NamedRoutine* routine = find_scene(w.routines[n]);
      ASSERT_NE(routine, nullptr) << w.routines[n];
      for (const auto& l : trace_of(tm, [&] { routine->run(args); })) want.push_back(l);
      if (n + 1 < w.routines.size()) want.insert(want.end(), w.between.begin(), w.between.end());
    }
    for (const auto& l : w.after(f)) want.push_back(l);
    EXPECT_EQ(got, want);
    if (w.entry == 32) {
      EXPECT_EQ(left, (Args{args[0], args[1]})) << "cx and cy stay set";
    }
  }
}

std::string case_name(const ::testing::TestParamInfo<Wrapped>& info) {
  return "entry_" + num(info.param.entry) + "_" + stage_a_table().table[static_cast<std::size_t>(info.param.entry)].name;
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineEntries, ::testing::ValuesIn(kCases), case_name);

// Entries 5 and 13 redraw the axes in c + 1: after a last dot in colour 15
// that is colour 0, which erases them; after one in 1 they turn green.
// Entry 5 draws them in the dotted style line_movepoint leaves (the reset
// comes after), so there every other pair of pixels keeps its grey.
TEST_F(StageATest, AxesAfterTheRoutineTakeTheColourPastTheLastDot) {
  for (const int n : {5, 13}) {
    for (const Int c : {Int(15), Int(1)}) {
      SCOPED_TRACE("entry " + num(n) + ", c " + num(c));
      SetUp();
      frame(3);
      f.c = c;
      entry(n);
      // The vertical axis where no dot and neither routine reaches.
      std::set<unsigned> seen;
      for (int y = 100; y <= 300; y++) seen.insert(tm->surface.getpixel(30, y));
      const unsigned past = unsigned((c + 1) % 16);
      const std::set<unsigned> want = n == 5 ? std::set<unsigned>{past, 7} : std::set<unsigned>{past};
      EXPECT_EQ(seen, want);
    }
  }
}

// Entry 0 erases the axes, draws the polar grid, then its own drifting rings
// over it.
TEST_F(StageATest, PolarDriftDrawsTheGridThenItsRings) {
  frame(2);
  const Lines got = entry(0);
  SetUp();
  f = FrameState{};
  frame(2);
  Lines want = axes_in(0);
  const NamedRoutine* grid = find_scene("polar_coord");
  ASSERT_NE(grid, nullptr);
  for (const auto& l : trace_of(tm, [&] { grid->run({}); })) want.push_back(l);
  for (const auto& l : trace_of(tm, [&] { stage_a::drift_rings(f); })) want.push_back(l);
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace talvenik::testing
