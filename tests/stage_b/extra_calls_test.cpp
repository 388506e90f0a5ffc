// The entries that call a scene routine: their trace is the calls the table
// puts before the routine, the routine's own trace (run alone through its
// catalogue row on the same machine state), then the calls after it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "stage_b/stage_b_fixture.h"

namespace talvenik::testing {
namespace {

using Drawn = std::vector<int>;

// The chart axes as lines_draw traces them, after a setcolor when given.
Lines axes(std::optional<int> colour) {
  Lines l;
  if (colour) l.push_back("setcolor " + num(*colour));
  l.push_back("line 30 30 30 441");
  l.push_back("line 30 441 580 441");
  for (int j = 1; j <= 13; ++j) l.push_back("line 25 " + num(441 - 30 * j) + " 35 " + num(441 - 30 * j));
  for (int j = 1; j <= 18; ++j) l.push_back("line " + num(30 * j + 30) + " 436 " + num(30 * j + 30) + " 446");
  return l;
}

Lines nothing_before(const Drawn&) { return {}; }

struct ExtraCalls {
  int entry;
  const char* routine;
  Lines after = {};
  std::vector<int> draws = {};  // random(n) the entry takes before the routine
  std::function<Lines(const Drawn&)> before = nothing_before;
  // The routine's arguments: the frame's parameters or the entry's draws.
  std::function<RoutineArgs(const FrameState&, const Drawn&)> arguments = [](const FrameState&, const Drawn&) {
    return RoutineArgs{};
  };
};

const Lines kPause100 = {"delay 100"};
const Lines kLineReset = {"setlinestyle 0 1 1"};
const Lines kTextReset = {"settextstyle 1 0 1"};

Lines joined_lines(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Lines erased_axes(const Drawn&) { return axes(0); }

const std::vector<ExtraCalls>& cases() {
  static const std::vector<ExtraCalls> table = {
      {0, "crazy_shape", joined_lines({{"delay 200"}, kLineReset})},
      {3, "three_circles", axes(std::nullopt), {}, nothing_before,
       [](const FrameState& f, const Drawn&) { return RoutineArgs{f.x, f.y, f.x2, f.y2}; }},
      {5, "bar_graph", kPause100, {}, erased_axes},
      {6, "up_down", kTextReset},
      {7, "multi_dots"},
      {8, "radar_sweep", joined_lines({kPause100, kLineReset})},
      {9, "counter_lines", kTextReset, {480, 380}, nothing_before,
       [](const FrameState&, const Drawn& d) { return RoutineArgs{d[0], d[1]}; }},
      {11, "circle_out"},
      {12, "four_circles"},
      {14, "trend_line"},
      {15, "big_circle"},
      {18, "checker_board", {}, {15}, [](const Drawn& d) { return axes(d[0] + 1); }},
      {19, "quick_numbers"},
      {20, "number_matrix", joined_lines({kTextReset, {"outtext \"Eigenvalue Matrix Determination\""}, kPause100})},
      {21, "isolinear_matrix", kPause100},
      {22, "up_plot"},
      {26, "triangle_pattern", kPause100},
      {28, "rel_data"},
      {29, "D4_parameter"},
      {31, "crazy_lines1"},
      {32, "fract_analysis", kTextReset},
      {33, "mole_draw", {}, {}, erased_axes},
      {36, "point_polarity", joined_lines({kPause100, kLineReset})},
      {37, "crazy_lines2"},
      {41, "black_shape", kLineReset},
      {42, "center_squiqqle"},
      {44, "spray_can"},
      {47, "spin_rect"},
      {53, "dancing_stars"},
      {55, "cross_dots"},
      {56, "selection_bars", joined_lines({{"delay 200"}, kLineReset})},
      {57, "four_tran2", {}, {}, [](const Drawn&) { return axes(8); }},
      {58, "square_pattern"},
      {59, "paint_dots"},
      {61, "seven_circles", kPause100},
      {69, "med_chart", kLineReset, {}, [](const Drawn&) { return Lines{"setlinestyle 0 1 3"}; }},
      {71, "connector_factor", kLineReset},
      {72, "circuit_board", joined_lines({kTextReset, kLineReset})},
  };
  return table;
}

// The routine's row in either library's catalogue, or none while unwritten.
const NamedRoutine* find_routine(std::string_view name) {
  for (const auto& catalogue : {scene_one_catalogue(), scene_two_catalogue()})
    for (const NamedRoutine& r : catalogue)
      if (name == r.name) return &r;
  return nullptr;
}

// The routine's trace when it runs where the entry would call it: the same
// fresh frame, the entry's own draws taken first.
Lines reference(const ExtraCalls& c, const NamedRoutine& routine, unsigned seed, Drawn& drawn) {
  TestMachine tm;
  return over_fresh_frame(tm, seed, [&](FrameState& f) {
    for (int n : c.draws) drawn.push_back(random(n));
    routine.run(c.arguments(f, drawn));
  });
}

TEST(StageBExtraCalls, SurroundTheRoutineAsTheTableGives) {
  int checked = 0;
  for (const ExtraCalls& c : cases()) {
    SCOPED_TRACE("entry " + num(c.entry) + " " + entry_b(c.entry).name);
    EXPECT_EQ(std::string_view(entry_b(c.entry).name), c.routine);
    const NamedRoutine* routine = find_routine(c.routine);
    if (!entry_b(c.entry).built()) continue;
    ASSERT_NE(routine, nullptr);
    for (unsigned seed : {1u, 2u}) {
      Drawn drawn;
      const Lines alone = reference(c, *routine, seed, drawn);
      ASSERT_FALSE(alone.empty());
      const Lines want = joined_lines({c.before(drawn), alone, c.after});
      TestMachine tm;
      const Lines got = over_fresh_frame(tm, seed, [&](FrameState& f) { entry_b(c.entry).run(f); });
      EXPECT_EQ(text_of(got), text_of(want)) << "seed " << seed;
    }
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(cases().size()));  // every routine entry is built
}

}  // namespace
}  // namespace talvenik::testing
