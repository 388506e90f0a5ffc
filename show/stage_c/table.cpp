// The stage C table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_c/stage_c.h"

namespace talvenik {

namespace {

using namespace stage_c;

constexpr StageEntry kTable[] = {
    {"nothing", nothing},  // 0
    {"red_message", red_message},  // 1
    {"blue_message", blue_message},  // 2
    {"brown_message", brown_message},  // 3
    {"blue_message", blue_message},  // 4
    {"magenta_message", magenta_message},  // 5
    {"diagnostic_message", diagnostic_message},  // 6
    {"date_func", date_func},  // 7
    {"background_tint", background_tint},  // 8
    {"line_blast", line_blast},  // 9
    {"monte_carlo", monte_carlo},  // 10
    {"diag_line", diag_line},  // 11
    {"diagonal_blank", diagonal_blank},  // 12
    {"curr_axis", curr_axis},  // 13
    {"pop_up", pop_up},  // 14
    {"reverse_y_mirror", reverse_y_mirror},  // 15
    {"lost_reference_ghost", lost_reference_ghost},  // 16
    {"offset_z_recolour", offset_z_recolour},  // 17
    {"freezing_drip", freezing_drip},  // 18
    {"probe_ring_grid", probe_ring_grid},  // 19
    {"wiggle_star", wiggle_star},  // 20
    {"ray_star_flash", ray_star_flash},  // 21
    {"pulsing_ring_set", pulsing_ring_set},  // 22
    {"ring_burst_cloud", ring_burst_cloud},  // 23
    {"spray_circle", spray_circle},  // 24
    {"inout_part", inout_part},  // 25
    {"growing_ring_trails", growing_ring_trails},  // 26
    {"offset_recolour_grid", offset_recolour_grid},  // 27
    {"tear_screen", tear_screen},  // 28
    {"nested_square_stairs", nested_square_stairs},  // 29
    {"pertb_exam", pertb_exam},  // 30
    {"colour_streak_bands", colour_streak_bands},  // 31
    {"factor_box_histogram", factor_box_histogram},  // 32
    {"growth_curve_fan", growth_curve_fan},  // 33
    {"gauge_needle_swing", gauge_needle_swing},  // 34
    {"speed_meter", speed_meter},  // 35
    {"factor_cell_panel", factor_cell_panel},  // 36
    {"sampled_circle_lattice", sampled_circle_lattice},  // 37
    {"nothing", nothing},  // 38
    {"nothing", nothing},  // 39
    {"nothing", nothing},  // 40
    {"nothing", nothing},  // 41
};
static_assert(std::size(kTable) == 42);

}  // namespace

Stage stage_c_table() { return {'C', kTable}; }

}  // namespace talvenik
