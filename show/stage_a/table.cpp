// The stage A table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_a/stage_a.h"

namespace talvenik {

namespace {

using namespace stage_a;

constexpr StageEntry kTable[] = {
    {"polar_drift", polar_drift, false},  // 0
    {"circle_line", circle_line, false},  // 1
    {"one_circle", one_circle, false},  // 2
    {"circle_matrix", circle_matrix, false},  // 3
    {"follow_line", follow_line, false},  // 4
    {"line_movepoint", line_movepoint, false},  // 5
    {"scatter_band", scatter_band, false},  // 6
    {"znq_factor", znq_factor, false},  // 7
    {"moving_dotted", moving_dotted, false},  // 8
    {"drop_circle", drop_circle, false},  // 9
    {"circle_circle", circle_circle, false},  // 10
    {"abc_labels", abc_labels, false},  // 11
    {"line_sweep", line_sweep, false},  // 12
    {"black_hole", black_hole, false},  // 13
    {"max_min", max_min, false},  // 14
    {"circle_locator", circle_locator, false},  // 15
    {"parallel_trace", parallel_trace, false},  // 16
    {"calibration_grid", calibration_grid, false},  // 17
    {"data_window", data_window, false},  // 18
    {"drifting_boxes", drifting_boxes, false},  // 19
    {"perspective_grid", perspective_grid, false},  // 20
    {"plus_numbers", plus_numbers, false},  // 21
    {"dot_grid", dot_grid, false},  // 22
    {"cosine_rings", cosine_rings, false},  // 23
    {"atom_ellipse", atom_ellipse, false},  // 24
    {"dot_tint", dot_tint, true},  // 25
    {"dot_density", dot_density, true},  // 26
    {"dot_storm", dot_storm, false},  // 27
    {"small_number_scatter", small_number_scatter, false},  // 28
    {"rising_dots", rising_dots, false},  // 29
    {"circle_column", circle_column, false},  // 30
    {"flash_row", flash_row, false},  // 31
    {"focal_disp", focal_disp, false},  // 32
    {"cross_grid", cross_grid, false},  // 33
    {"two_tone_numbers", two_tone_numbers, false},  // 34
    {"standard_deviation", standard_deviation, false},  // 35
    {"background_tint", background_tint, false},  // 36
    {"xy_factors", xy_factors, false},  // 37
    {"xyz_factors", xyz_factors, false},  // 38
    {"two_boxes", two_boxes, false},  // 39
    {"xy_binary", xy_binary, false},  // 40
    {"variable_fit", variable_fit, false},  // 41
    {"pixel_spray", pixel_spray, false},  // 42
    {"color_boxes_number_matrix", color_boxes_number_matrix, false},  // 43
    {"abs_straight", abs_straight, false},  // 44
    {"abs_circles", abs_circles, false},  // 45
    {"pattern_boxes", pattern_boxes, false},  // 46
    {"high_conc", high_conc, false},  // 47
    {"big_rect", big_rect, false},  // 48
    {"dotted_shape", dotted_shape, false},  // 49
    {"multi_mapping", multi_mapping, false},  // 50
    {"three_factors", three_factors, false},  // 51
    {"low_conc", low_conc, false},  // 52
    {"square_links", square_links, false},  // 53
    {"snow_flakes", snow_flakes, false},  // 54
    {"jagged_traces", jagged_traces, false},  // 55
    {"dot_analysis", dot_analysis, false},  // 56
    {"number_splash", number_splash, false},  // 57
    {"four_trans", four_trans, false},  // 58
    {"nothing", nothing, true},  // 59
    {"dash_columns", dash_columns, false},  // 60
    {"earth_quake", earth_quake, false},  // 61
    {"spectrum_bars", spectrum_bars, false},  // 62
    {"ir_graph", ir_graph, false},  // 63
    {"cell_histogram", cell_histogram, false},  // 64
    {"ray_fan", ray_fan, false},  // 65
    {"ray_burst", ray_burst, false},  // 66
    {"jagged_orbits", jagged_orbits, false},  // 67
    {"atom_draw", atom_draw, false},  // 68
    {"integral_factor", integral_factor, false},  // 69
    {"xy2_circles", xy2_circles, false},  // 70
    {"xy_circles", xy_circles, false},  // 71
    {"flicker_lines", flicker_lines, false},  // 72
    {"ellipse_arcs", ellipse_arcs, false},  // 73
    {"line_globe", line_globe, false},  // 74
};
static_assert(std::size(kTable) == 75);

}  // namespace

Stage stage_a_table() { return {'A', kTable}; }

}  // namespace talvenik
