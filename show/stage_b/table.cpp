// The stage B table: entry n runs when the pick is n.
#include <iterator>

#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik {

namespace {

using namespace stage_b;

constexpr StageEntry kTable[] = {
    {"crazy_shape", crazy_shape, false},  // 0
    {"sloped_sine_sheet", sloped_sine_sheet, false},  // 1
    {"asterisk_number_spray", asterisk_number_spray, false},  // 2
    {"three_circles", three_circles, false},  // 3
    {"sine_dot_scatter", sine_dot_scatter, false},  // 4
    {"bar_graph", bar_graph, false},  // 5
    {"up_down", up_down, false},  // 6
    {"multi_dots", multi_dots, false},  // 7
    {"radar_sweep", radar_sweep, false},  // 8
    {"counter_lines", counter_lines, false},  // 9
    {"scattered_arrows", scattered_arrows, false},  // 10
    {"circle_out", circle_out, false},  // 11
    {"four_circles", four_circles, false},  // 12
    {"sine_ring_passes", sine_ring_passes, false},  // 13
    {"trend_line", trend_line, false},  // 14
    {"big_circle", big_circle, false},  // 15
    {"radius_sweep_dial", radius_sweep_dial, false},  // 16
    {"marching_cosine_hoops", marching_cosine_hoops, false},  // 17
    {"checker_board", checker_board, false},  // 18
    {"quick_numbers", quick_numbers, false},  // 19
    {"number_matrix", number_matrix, false},  // 20
    {"isolinear_matrix", isolinear_matrix, false},  // 21
    {"up_plot", up_plot, false},  // 22
    {"harmonic_wave_scan", harmonic_wave_scan, false},  // 23
    {"positive_interaction_arcs", positive_interaction_arcs, false},  // 24
    {"ellipse_crosshair", ellipse_crosshair, false},  // 25
    {"triangle_pattern", triangle_pattern, false},  // 26
    {"drifting_coil", drifting_coil, false},  // 27
    {"rel_data", rel_data, false},  // 28
    {"D4_parameter", D4_parameter, false},  // 29
    {"pie_chart_row", pie_chart_row, false},  // 30
    {"crazy_lines1", crazy_lines1, false},  // 31
    {"fract_analysis", fract_analysis, false},  // 32
    {"mole_draw", mole_draw, false},  // 33
    {"random_circle_storm", random_circle_storm, false},  // 34
    {"brownian_grid_particles", brownian_grid_particles, false},  // 35
    {"point_polarity", point_polarity, false},  // 36
    {"crazy_lines2", crazy_lines2, false},  // 37
    {"zigzag_slide", zigzag_slide, false},  // 38
    {"patterned_ellipse_field", patterned_ellipse_field, false},  // 39
    {"circle_random_walks", circle_random_walks, false},  // 40
    {"black_shape", black_shape, false},  // 41
    {"center_squiqqle", center_squiqqle, false},  // 42
    {"hub_tether_walk", hub_tether_walk, false},  // 43
    {"spray_can", spray_can, false},  // 44
    {"star_path_chart", star_path_chart, false},  // 45
    {"wandering_star_field", wandering_star_field, false},  // 46
    {"spin_rect", spin_rect, false},  // 47
    {"dotted_square_scatter", dotted_square_scatter, false},  // 48
    {"origin_link_targets", origin_link_targets, false},  // 49
    {"roaming_target_ring", roaming_target_ring, false},  // 50
    {"diagonal_feelers", diagonal_feelers, false},  // 51
    {"swelling_sine_stack", swelling_sine_stack, false},  // 52
    {"dancing_stars", dancing_stars, false},  // 53
    {"random_bar_grid", random_bar_grid, false},  // 54
    {"cross_dots", cross_dots, false},  // 55
    {"selection_bars", selection_bars, false},  // 56
    {"four_tran2", four_tran2, false},  // 57
    {"square_pattern", square_pattern, false},  // 58
    {"paint_dots", paint_dots, false},  // 59
    {"jittered_ring_clusters", jittered_ring_clusters, false},  // 60
    {"seven_circles", seven_circles, false},  // 61
    {"spiral_ring_trail", spiral_ring_trail, false},  // 62
    {"triangle_orbit_ring", triangle_orbit_ring, false},  // 63
    {"polygon_tile_grid", polygon_tile_grid, false},  // 64
    {"polygon_colour_bands", polygon_colour_bands, false},  // 65
    {"thick_arc_burst", thick_arc_burst, false},  // 66
    {"diagonal_drift_trails", diagonal_drift_trails, false},  // 67
    {"racing_bar_pairs", racing_bar_pairs, false},  // 68
    {"med_chart", med_chart, false},  // 69
    {"grid_block_scribbles", grid_block_scribbles, false},  // 70
    {"connector_factor", connector_factor, false},  // 71
    {"circuit_board", circuit_board, false},  // 72
    {"web_and_sliding_rings", web_and_sliding_rings, false},  // 73
};
static_assert(std::size(kTable) == 74);

}  // namespace

Stage stage_b_table() { return {'B', kTable}; }

}  // namespace talvenik
