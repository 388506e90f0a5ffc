// The stage C table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_c/stage_c.h"

namespace talvenik {

namespace {

using namespace stage_c;

constexpr StageEntry kTable[] = {
    {"nothing", nothing, true},  // 0
    {"red_message", red_message, false},  // 1
    {"blue_message", blue_message, false},  // 2
    {"brown_message", brown_message, false},  // 3
    {"blue_message", blue_message, false},  // 4
    {"magenta_message", magenta_message, false},  // 5
    {"diagnostic_message", diagnostic_message, false},  // 6
    {"date_func", date_func, false},  // 7
    {"background_tint", background_tint, false},  // 8
    {"line_blast", line_blast, false},  // 9
    {"monte_carlo", monte_carlo, false},  // 10
    {"diag_line", diag_line, false},  // 11
    {"diagonal_blank", diagonal_blank, false},  // 12
    {"curr_axis", curr_axis, false},  // 13
    {"pop_up", pop_up, false},  // 14
    {"reverse_y_mirror", reverse_y_mirror, false},  // 15
    {"lost_reference_ghost", lost_reference_ghost, false},  // 16
    {"offset_z_recolour", offset_z_recolour, false},  // 17
    {"freezing_drip", freezing_drip, false},  // 18
    {"probe_ring_grid", probe_ring_grid, false},  // 19
    {"wiggle_star", wiggle_star, false},  // 20
    {"ray_star_flash", ray_star_flash, false},  // 21
    {"pulsing_ring_set", pulsing_ring_set, false},  // 22
    {"ring_burst_cloud", ring_burst_cloud, false},  // 23
    {"spray_circle", spray_circle, false},  // 24
    {"inout_part", inout_part, false},  // 25
    {"growing_ring_trails", growing_ring_trails, false},  // 26
    {"offset_recolour_grid", offset_recolour_grid, false},  // 27
    {"tear_screen", tear_screen, false},  // 28
    {"nested_square_stairs", nested_square_stairs, false},  // 29
    {"pertb_exam", pertb_exam, false},  // 30
    {"colour_streak_bands", colour_streak_bands, false},  // 31
    {"factor_box_histogram", factor_box_histogram, false},  // 32
    {"growth_curve_fan", growth_curve_fan, false},  // 33
    {"gauge_needle_swing", gauge_needle_swing, false},  // 34
    {"speed_meter", speed_meter, false},  // 35
    {"factor_cell_panel", factor_cell_panel, false},  // 36
    {"sampled_circle_lattice", sampled_circle_lattice, false},  // 37
    {"nothing", nothing, true},  // 38
    {"nothing", nothing, true},  // 39
    {"nothing", nothing, true},  // 40
    {"nothing", nothing, true},  // 41
};
static_assert(std::size(kTable) == 42);

}  // namespace

Stage stage_c_table() { return {'C', kTable}; }

}  // namespace talvenik
