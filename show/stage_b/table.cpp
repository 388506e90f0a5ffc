// The stage B table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik {

namespace {

using namespace stage_b;

constexpr StageEntry kTable[] = {
    {"crazy_shape", not_built},  // 0
    {"sloped_sine_sheet", not_built},  // 1
    {"asterisk_number_spray", not_built},  // 2
    {"three_circles", not_built},  // 3
    {"sine_dot_scatter", not_built},  // 4
    {"bar_graph", not_built},  // 5
    {"up_down", not_built},  // 6
    {"multi_dots", not_built},  // 7
    {"radar_sweep", not_built},  // 8
    {"counter_lines", not_built},  // 9
    {"scattered_arrows", not_built},  // 10
    {"circle_out", not_built},  // 11
    {"four_circles", not_built},  // 12
    {"sine_ring_passes", not_built},  // 13
    {"trend_line", not_built},  // 14
    {"big_circle", not_built},  // 15
    {"radius_sweep_dial", not_built},  // 16
    {"marching_cosine_hoops", not_built},  // 17
    {"checker_board", not_built},  // 18
    {"quick_numbers", not_built},  // 19
    {"number_matrix", not_built},  // 20
    {"isolinear_matrix", not_built},  // 21
    {"up_plot", not_built},  // 22
    {"harmonic_wave_scan", not_built},  // 23
    {"positive_interaction_arcs", not_built},  // 24
    {"ellipse_crosshair", not_built},  // 25
    {"triangle_pattern", not_built},  // 26
    {"drifting_coil", not_built},  // 27
    {"rel_data", not_built},  // 28
    {"D4_parameter", not_built},  // 29
    {"pie_chart_row", not_built},  // 30
    {"crazy_lines1", not_built},  // 31
    {"fract_analysis", not_built},  // 32
    {"mole_draw", not_built},  // 33
    {"random_circle_storm", not_built},  // 34
    {"brownian_grid_particles", not_built},  // 35
    {"point_polarity", not_built},  // 36
    {"crazy_lines2", not_built},  // 37
    {"zigzag_slide", not_built},  // 38
    {"patterned_ellipse_field", not_built},  // 39
    {"circle_random_walks", not_built},  // 40
    {"black_shape", not_built},  // 41
    {"center_squiqqle", not_built},  // 42
    {"hub_tether_walk", not_built},  // 43
    {"spray_can", not_built},  // 44
    {"star_path_chart", not_built},  // 45
    {"wandering_star_field", not_built},  // 46
    {"spin_rect", not_built},  // 47
    {"dotted_square_scatter", not_built},  // 48
    {"origin_link_targets", not_built},  // 49
    {"roaming_target_ring", not_built},  // 50
    {"diagonal_feelers", not_built},  // 51
    {"swelling_sine_stack", not_built},  // 52
    {"dancing_stars", not_built},  // 53
    {"random_bar_grid", not_built},  // 54
    {"cross_dots", not_built},  // 55
    {"selection_bars", not_built},  // 56
    {"four_tran2", not_built},  // 57
    {"square_pattern", not_built},  // 58
    {"paint_dots", not_built},  // 59
    {"jittered_ring_clusters", not_built},  // 60
    {"seven_circles", not_built},  // 61
    {"spiral_ring_trail", not_built},  // 62
    {"triangle_orbit_ring", not_built},  // 63
    {"polygon_tile_grid", not_built},  // 64
    {"polygon_colour_bands", not_built},  // 65
    {"thick_arc_burst", not_built},  // 66
    {"diagonal_drift_trails", not_built},  // 67
    {"racing_bar_pairs", not_built},  // 68
    {"med_chart", not_built},  // 69
    {"grid_block_scribbles", not_built},  // 70
    {"connector_factor", not_built},  // 71
    {"circuit_board", not_built},  // 72
    {"web_and_sliding_rings", not_built},  // 73
};
static_assert(std::size(kTable) == 74);

}  // namespace

Stage stage_b_table() { return {'B', kTable}; }

}  // namespace talvenik
