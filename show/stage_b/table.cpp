// The stage B table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik {

namespace {

using namespace stage_b;

constexpr StageEntry kTable[] = {
    {"crazy_shape", crazy_shape},  // 0
    {"sloped_sine_sheet", sloped_sine_sheet},  // 1
    {"asterisk_number_spray", asterisk_number_spray},  // 2
    {"three_circles", three_circles},  // 3
    {"sine_dot_scatter", sine_dot_scatter},  // 4
    {"bar_graph", bar_graph},  // 5
    {"up_down", up_down},  // 6
    {"multi_dots", multi_dots},  // 7
    {"radar_sweep", radar_sweep},  // 8
    {"counter_lines", counter_lines},  // 9
    {"scattered_arrows", scattered_arrows},  // 10
    {"circle_out", circle_out},  // 11
    {"four_circles", four_circles},  // 12
    {"sine_ring_passes", sine_ring_passes},  // 13
    {"trend_line", trend_line},  // 14
    {"big_circle", big_circle},  // 15
    {"radius_sweep_dial", radius_sweep_dial},  // 16
    {"marching_cosine_hoops", marching_cosine_hoops},  // 17
    {"checker_board", checker_board},  // 18
    {"quick_numbers", quick_numbers},  // 19
    {"number_matrix", number_matrix},  // 20
    {"isolinear_matrix", isolinear_matrix},  // 21
    {"up_plot", up_plot},  // 22
    {"harmonic_wave_scan", harmonic_wave_scan},  // 23
    {"positive_interaction_arcs", positive_interaction_arcs},  // 24
    {"ellipse_crosshair", ellipse_crosshair},  // 25
    {"triangle_pattern", triangle_pattern},  // 26
    {"drifting_coil", drifting_coil},  // 27
    {"rel_data", rel_data},  // 28
    {"D4_parameter", D4_parameter},  // 29
    {"pie_chart_row", pie_chart_row},  // 30
    {"crazy_lines1", crazy_lines1},  // 31
    {"fract_analysis", fract_analysis},  // 32
    {"mole_draw", mole_draw},  // 33
    {"random_circle_storm", random_circle_storm},  // 34
    {"brownian_grid_particles", brownian_grid_particles},  // 35
    {"point_polarity", point_polarity},  // 36
    {"crazy_lines2", crazy_lines2},  // 37
    {"zigzag_slide", zigzag_slide},  // 38
    {"patterned_ellipse_field", patterned_ellipse_field},  // 39
    {"circle_random_walks", circle_random_walks},  // 40
    {"black_shape", black_shape},  // 41
    {"center_squiqqle", center_squiqqle},  // 42
    {"hub_tether_walk", hub_tether_walk},  // 43
    {"spray_can", spray_can},  // 44
    {"star_path_chart", star_path_chart},  // 45
    {"wandering_star_field", wandering_star_field},  // 46
    {"spin_rect", spin_rect},  // 47
    {"dotted_square_scatter", dotted_square_scatter},  // 48
    {"origin_link_targets", origin_link_targets},  // 49
    {"roaming_target_ring", roaming_target_ring},  // 50
    {"diagonal_feelers", diagonal_feelers},  // 51
    {"swelling_sine_stack", swelling_sine_stack},  // 52
    {"dancing_stars", dancing_stars},  // 53
    {"random_bar_grid", random_bar_grid},  // 54
    {"cross_dots", cross_dots},  // 55
    {"selection_bars", selection_bars},  // 56
    {"four_tran2", four_tran2},  // 57
    {"square_pattern", square_pattern},  // 58
    {"paint_dots", paint_dots},  // 59
    {"jittered_ring_clusters", jittered_ring_clusters},  // 60
    {"seven_circles", seven_circles},  // 61
    {"spiral_ring_trail", spiral_ring_trail},  // 62
    {"triangle_orbit_ring", triangle_orbit_ring},  // 63
    {"polygon_tile_grid", polygon_tile_grid},  // 64
    {"polygon_colour_bands", polygon_colour_bands},  // 65
    {"thick_arc_burst", thick_arc_burst},  // 66
    {"diagonal_drift_trails", diagonal_drift_trails},  // 67
    {"racing_bar_pairs", racing_bar_pairs},  // 68
    {"med_chart", med_chart},  // 69
    {"grid_block_scribbles", grid_block_scribbles},  // 70
    {"connector_factor", connector_factor},  // 71
    {"circuit_board", circuit_board},  // 72
    {"web_and_sliding_rings", web_and_sliding_rings},  // 73
};
static_assert(std::size(kTable) == 74);

}  // namespace

Stage stage_b_table() { return {'B', kTable}; }

}  // namespace talvenik
