// The entries that call a scene routine: their trace is the calls the table
// puts before the routine, the routine's own trace (run alone on the same
// machine state), then the calls after it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

struct ExtraCalls {
  int entry;
  std::function<void(const Drawn&)> routine;  // as the entry calls it
  Lines after;
  std::vector<int> draws = {};                 // random(n) taken before the routine
  std::function<Lines(const Drawn&)> before = [](const Drawn&) { return Lines{}; };
};

const Lines kPause100 = {"delay 100"};
const Lines kLineReset = {"setlinestyle 0 1 1"};
const Lines kTextReset = {"settextstyle 1 0 1"};
const Lines kErasedAxes = axes(0);

Lines joined_lines(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<ExtraCalls> cases() {
  const auto plain = [](void (SceneOne::*routine)()) {
    return [routine](const Drawn&) { (lib_one().*routine)(); };
  };
  return {
      {5, plain(&SceneOne::bar_graph), kPause100, {}, [](const Drawn&) { return kErasedAxes; }},
      {7, plain(&SceneOne::multi_dots), {}},
      {8, plain(&SceneOne::radar_sweep), joined_lines({kPause100, kLineReset})},
      {11, plain(&SceneOne::circle_out), {}},
      {12, plain(&SceneOne::four_circles), {}},
      {14, plain(&SceneOne::trend_line), {}},
      {18, plain(&SceneOne::checker_board), {}, {15}, [](const Drawn& d) { return axes(d[0] + 1); }},
      {19, plain(&SceneOne::quick_numbers), {}},
      {20, plain(&SceneOne::number_matrix),
       joined_lines({kTextReset, {"outtext \"Eigenvalue Matrix Determination\""}, kPause100})},
      {31, plain(&SceneOne::crazy_lines1), {}},
      {32, plain(&SceneOne::fract_analysis), kTextReset},
      {33, plain(&SceneOne::mole_draw), {}, {}, [](const Drawn&) { return kErasedAxes; }},
      {37, plain(&SceneOne::crazy_lines2), {}},
      {41, plain(&SceneOne::black_shape), kLineReset},
      {44, plain(&SceneOne::spray_can), {}},
      {47, plain(&SceneOne::spin_rect), {}},
      {56, plain(&SceneOne::selection_bars), joined_lines({{"delay 200"}, kLineReset})},
      {58, plain(&SceneOne::square_pattern), {}},
  };
}

// The routine's trace when it runs where the entry would call it: the same
// fresh frame, the entry's own draws taken first.
Lines reference(const ExtraCalls& c, unsigned seed, Drawn& drawn) {
  TestMachine tm;
  return over_fresh_frame(tm, seed, [&](FrameState&) {
    for (int n : c.draws) drawn.push_back(random(n));
    c.routine(drawn);
  });
}

TEST(StageBExtraCalls, SurroundTheRoutineAsTheTableGives) {
  for (const ExtraCalls& c : cases()) {
    SCOPED_TRACE("entry " + num(c.entry) + " " + entry_b(c.entry).name);
    for (unsigned seed : {1u, 2u}) {
      Drawn drawn;
      const Lines routine = reference(c, seed, drawn);
      const Lines want = joined_lines({c.before(drawn), routine, c.after});
      TestMachine tm;
      const Lines got = over_fresh_frame(tm, seed, [&](FrameState& f) { entry_b(c.entry).run(f); });
      ASSERT_FALSE(routine.empty());
      EXPECT_EQ(text_of(got), text_of(want)) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace talvenik::testing
