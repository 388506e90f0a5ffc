// The stage C table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_c/stage_c.h"

namespace talvenik {

namespace {

using namespace stage_c;

constexpr StageEntry kTable[] = {
    {"nothing", nothing},  // 0
    {"red_message", not_built},  // 1
    {"blue_message", not_built},  // 2
    {"brown_message", not_built},  // 3
    {"blue_message", not_built},  // 4
    {"magenta_message", not_built},  // 5
    {"diagnostic_message", not_built},  // 6
    {"date_func", not_built},  // 7
    {"background_tint", not_built},  // 8
    {"line_blast", not_built},  // 9
    {"monte_carlo", not_built},  // 10
    {"diag_line", not_built},  // 11
    {"diagonal_blank", not_built},  // 12
    {"curr_axis", not_built},  // 13
    {"pop_up", not_built},  // 14
    {"reverse_y_mirror", not_built},  // 15
    {"lost_reference_ghost", not_built},  // 16
    {"offset_z_recolour", not_built},  // 17
    {"freezing_drip", not_built},  // 18
    {"probe_ring_grid", not_built},  // 19
    {"wiggle_star", not_built},  // 20
    {"ray_star_flash", not_built},  // 21
    {"pulsing_ring_set", not_built},  // 22
    {"ring_burst_cloud", not_built},  // 23
    {"spray_circle", not_built},  // 24
    {"inout_part", not_built},  // 25
    {"growing_ring_trails", not_built},  // 26
    {"offset_recolour_grid", not_built},  // 27
    {"tear_screen", not_built},  // 28
    {"nested_square_stairs", not_built},  // 29
    {"pertb_exam", not_built},  // 30
    {"colour_streak_bands", not_built},  // 31
    {"factor_box_histogram", not_built},  // 32
    {"growth_curve_fan", not_built},  // 33
    {"gauge_needle_swing", not_built},  // 34
    {"speed_meter", not_built},  // 35
    {"factor_cell_panel", not_built},  // 36
    {"sampled_circle_lattice", not_built},  // 37
    {"nothing", nothing},  // 38
    {"nothing", nothing},  // 39
    {"nothing", nothing},  // 40
    {"nothing", nothing},  // 41
};
static_assert(std::size(kTable) == 42);

}  // namespace

Stage stage_c_table() { return {'C', kTable}; }

}  // namespace talvenik
