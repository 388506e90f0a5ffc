// The stage A table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_a/stage_a.h"

namespace talvenik {

namespace {

using namespace stage_a;

constexpr StageEntry kTable[] = {
    {"polar_drift", polar_drift},  // 0
    {"circle_line", circle_line},  // 1
    {"one_circle", one_circle},  // 2
    {"circle_matrix", circle_matrix},  // 3
    {"follow_line", follow_line},  // 4
    {"line_movepoint", line_movepoint},  // 5
    {"scatter_band", scatter_band},  // 6
    {"znq_factor", znq_factor},  // 7
    {"moving_dotted", moving_dotted},  // 8
    {"drop_circle", drop_circle},  // 9
    {"circle_circle", circle_circle},  // 10
    {"abc_labels", abc_labels},  // 11
    {"line_sweep", line_sweep},  // 12
    {"black_hole", black_hole},  // 13
    {"max_min", max_min},  // 14
    {"circle_locator", circle_locator},  // 15
    {"parallel_trace", parallel_trace},  // 16
    {"calibration_grid", calibration_grid},  // 17
    {"data_window", data_window},  // 18
    {"drifting_boxes", drifting_boxes},  // 19
    {"perspective_grid", perspective_grid},  // 20
    {"plus_numbers", plus_numbers},  // 21
    {"dot_grid", dot_grid},  // 22
    {"cosine_rings", cosine_rings},  // 23
    {"atom_ellipse", atom_ellipse},  // 24
    {"dot_tint", dot_tint},  // 25
    {"dot_density", dot_density},  // 26
    {"dot_storm", dot_storm},  // 27
    {"small_number_scatter", small_number_scatter},  // 28
    {"rising_dots", rising_dots},  // 29
    {"circle_column", circle_column},  // 30
    {"flash_row", flash_row},  // 31
    {"focal_disp", focal_disp},  // 32
    {"cross_grid", cross_grid},  // 33
    {"two_tone_numbers", two_tone_numbers},  // 34
    {"standard_deviation", standard_deviation},  // 35
    {"background_tint", background_tint},  // 36
    {"xy_factors", xy_factors},  // 37
    {"xyz_factors", xyz_factors},  // 38
    {"two_boxes", two_boxes},  // 39
    {"xy_binary", xy_binary},  // 40
    {"variable_fit", variable_fit},  // 41
    {"pixel_spray", pixel_spray},  // 42
    {"color_boxes_number_matrix", color_boxes_number_matrix},  // 43
    {"abs_straight", abs_straight},  // 44
    {"abs_circles", abs_circles},  // 45
    {"pattern_boxes", pattern_boxes},  // 46
    {"high_conc", high_conc},  // 47
    {"big_rect", big_rect},  // 48
    {"dotted_shape", dotted_shape},  // 49
    {"multi_mapping", multi_mapping},  // 50
    {"three_factors", three_factors},  // 51
    {"low_conc", low_conc},  // 52
    {"square_links", square_links},  // 53
    {"snow_flakes", snow_flakes},  // 54
    {"jagged_traces", jagged_traces},  // 55
    {"dot_analysis", dot_analysis},  // 56
    {"number_splash", number_splash},  // 57
    {"four_trans", four_trans},  // 58
    {"nothing", nothing},  // 59
    {"dash_columns", dash_columns},  // 60
    {"earth_quake", earth_quake},  // 61
    {"spectrum_bars", spectrum_bars},  // 62
    {"ir_graph", ir_graph},  // 63
    {"cell_histogram", cell_histogram},  // 64
    {"ray_fan", ray_fan},  // 65
    {"ray_burst", ray_burst},  // 66
    {"jagged_orbits", jagged_orbits},  // 67
    {"atom_draw", atom_draw},  // 68
    {"integral_factor", integral_factor},  // 69
    {"xy2_circles", xy2_circles},  // 70
    {"xy_circles", xy_circles},  // 71
    {"flicker_lines", flicker_lines},  // 72
    {"ellipse_arcs", ellipse_arcs},  // 73
    {"line_globe", line_globe},  // 74
};
static_assert(std::size(kTable) == 75);

}  // namespace

Stage stage_a_table() { return {'A', kTable}; }

}  // namespace talvenik
