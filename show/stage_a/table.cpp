// The stage A table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_a/stage_a.h"

namespace talvenik {

namespace {

using namespace stage_a;

constexpr StageEntry kTable[] = {
    {"polar_drift", not_built},  // 0
    {"circle_line", not_built},  // 1
    {"one_circle", not_built},  // 2
    {"circle_matrix", not_built},  // 3
    {"follow_line", not_built},  // 4
    {"line_movepoint", not_built},  // 5
    {"scatter_band", not_built},  // 6
    {"znq_factor", not_built},  // 7
    {"moving_dotted", not_built},  // 8
    {"drop_circle", not_built},  // 9
    {"circle_circle", not_built},  // 10
    {"abc_labels", not_built},  // 11
    {"line_sweep", not_built},  // 12
    {"black_hole", not_built},  // 13
    {"max_min", not_built},  // 14
    {"circle_locator", not_built},  // 15
    {"parallel_trace", not_built},  // 16
    {"calibration_grid", not_built},  // 17
    {"data_window", not_built},  // 18
    {"drifting_boxes", not_built},  // 19
    {"perspective_grid", not_built},  // 20
    {"plus_numbers", not_built},  // 21
    {"dot_grid", not_built},  // 22
    {"cosine_rings", not_built},  // 23
    {"atom_ellipse", not_built},  // 24
    {"dot_tint", dot_tint},  // 25
    {"dot_density", dot_density},  // 26
    {"dot_storm", not_built},  // 27
    {"small_number_scatter", not_built},  // 28
    {"rising_dots", not_built},  // 29
    {"circle_column", not_built},  // 30
    {"flash_row", not_built},  // 31
    {"focal_disp", not_built},  // 32
    {"cross_grid", not_built},  // 33
    {"two_tone_numbers", not_built},  // 34
    {"standard_deviation", not_built},  // 35
    {"background_tint", not_built},  // 36
    {"xy_factors", not_built},  // 37
    {"xyz_factors", not_built},  // 38
    {"two_boxes", not_built},  // 39
    {"xy_binary", not_built},  // 40
    {"variable_fit", not_built},  // 41
    {"pixel_spray", not_built},  // 42
    {"color_boxes_number_matrix", not_built},  // 43
    {"abs_straight", not_built},  // 44
    {"abs_circles", not_built},  // 45
    {"pattern_boxes", not_built},  // 46
    {"high_conc", not_built},  // 47
    {"big_rect", not_built},  // 48
    {"dotted_shape", not_built},  // 49
    {"multi_mapping", not_built},  // 50
    {"three_factors", not_built},  // 51
    {"low_conc", not_built},  // 52
    {"square_links", not_built},  // 53
    {"snow_flakes", not_built},  // 54
    {"jagged_traces", not_built},  // 55
    {"dot_analysis", not_built},  // 56
    {"number_splash", not_built},  // 57
    {"four_trans", not_built},  // 58
    {"nothing", nothing},  // 59
    {"dash_columns", not_built},  // 60
    {"earth_quake", not_built},  // 61
    {"spectrum_bars", not_built},  // 62
    {"ir_graph", not_built},  // 63
    {"cell_histogram", not_built},  // 64
    {"ray_fan", not_built},  // 65
    {"ray_burst", not_built},  // 66
    {"jagged_orbits", not_built},  // 67
    {"atom_draw", not_built},  // 68
    {"integral_factor", not_built},  // 69
    {"xy2_circles", not_built},  // 70
    {"xy_circles", not_built},  // 71
    {"flicker_lines", not_built},  // 72
    {"ellipse_arcs", not_built},  // 73
    {"line_globe", not_built},  // 74
};
static_assert(std::size(kTable) == 75);

}  // namespace

Stage stage_a_table() { return {'A', kTable}; }

}  // namespace talvenik
