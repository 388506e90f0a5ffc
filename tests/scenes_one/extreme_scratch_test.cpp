// Every routine of the molecule, swarm, table, chart, grid, number, fractal
// and sweep themes ends, and stays inside its arrays, whatever scratch an
// earlier routine left and whatever position it is given.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "scenes_one/lib_one_fixture.h"

namespace talvenik::testing {
namespace {

constexpr std::string_view kRoutines[] = {
    "mole_draw",      "drop_circle",  "draw_triangle", "three_factors", "abs_circles",   "four_circles", "circle_out",
    "xyz_factors",    "multi_dots",   "high_conc",     "xy_binary",     "bar_graph",     "square_pattern",
    "abs_straight",   "color_boxes",  "number_matrix", "checker_board", "quick_numbers", "trend_line",
    "fract_analysis", "spin_rect",    "draw_star",     "focal_disp",    "black_shape",   "radar_sweep"};

const NamedRoutine& routine(std::string_view name) {
  for (const NamedRoutine& r : scene_one_catalogue())
    if (r.name == name) return r;
  ADD_FAILURE() << "no routine " << name;
  return scene_one_catalogue().front();
}

// Every scratch int (and var) set to v.
void fill_scratch(SceneOne& one, Int v) {
  for (Int* p : {&one.j, &one.cx, &one.cy, &one.cw, &one.cz, &one.cv, &one.k, &one.c, &one.z, &one.x, &one.x1,
                 &one.x2, &one.y, &one.y1, &one.y2})
    *p = v;
  for (Int& e : one.var) e = v;
  one.sx = double(v);
}

class ExtremeScratch : public LibOneTest, public ::testing::WithParamInterface<Int> {};

TEST_P(ExtremeScratch, EveryRoutineEnds) {
  for (const std::string_view name : kRoutines) {
    one = SceneOne{};
    fill_scratch(one, GetParam());
    srand(3);
    tm.take_lines();
    routine(name).run({GetParam(), GetParam(), 0, 0});
    EXPECT_GT(tm.take_lines().size(), 0u) << name;
    EXPECT_EQ(one.DIST, 32) << name;
  }
}

std::string value_name(const ::testing::TestParamInfo<Int>& info) {
  return info.param == INT16_MIN ? "min" : info.param == INT16_MAX ? "max" : "minus_one";
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeScratch, ::testing::Values(Int(INT16_MIN), Int(-1), Int(INT16_MAX)),
                         value_name);

}  // namespace
}  // namespace talvenik::testing
