// Stage B, the second display of every frame: its entries, one function
// each, in table order (table.cpp).
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_b {

void crazy_shape(FrameState& f);
void sloped_sine_sheet(FrameState& f);
void asterisk_number_spray(FrameState& f);
void three_circles(FrameState& f);
void sine_dot_scatter(FrameState& f);
void bar_graph(FrameState& f);
void up_down(FrameState& f);
void multi_dots(FrameState& f);
void radar_sweep(FrameState& f);
void counter_lines(FrameState& f);
void scattered_arrows(FrameState& f);
void circle_out(FrameState& f);
void four_circles(FrameState& f);
void sine_ring_passes(FrameState& f);
void trend_line(FrameState& f);
void big_circle(FrameState& f);
void radius_sweep_dial(FrameState& f);
void marching_cosine_hoops(FrameState& f);
void checker_board(FrameState& f);
void quick_numbers(FrameState& f);
void number_matrix(FrameState& f);
void isolinear_matrix(FrameState& f);
void up_plot(FrameState& f);
void harmonic_wave_scan(FrameState& f);
void positive_interaction_arcs(FrameState& f);
void ellipse_crosshair(FrameState& f);
void triangle_pattern(FrameState& f);
void drifting_coil(FrameState& f);
void rel_data(FrameState& f);
void D4_parameter(FrameState& f);
void pie_chart_row(FrameState& f);
void crazy_lines1(FrameState& f);
void fract_analysis(FrameState& f);
void mole_draw(FrameState& f);
void random_circle_storm(FrameState& f);
void brownian_grid_particles(FrameState& f);
void point_polarity(FrameState& f);
void crazy_lines2(FrameState& f);
void zigzag_slide(FrameState& f);
void patterned_ellipse_field(FrameState& f);
void circle_random_walks(FrameState& f);
void black_shape(FrameState& f);
void center_squiqqle(FrameState& f);
void hub_tether_walk(FrameState& f);
void spray_can(FrameState& f);
void star_path_chart(FrameState& f);
void wandering_star_field(FrameState& f);
void spin_rect(FrameState& f);
void dotted_square_scatter(FrameState& f);
void origin_link_targets(FrameState& f);
void roaming_target_ring(FrameState& f);
void diagonal_feelers(FrameState& f);
void swelling_sine_stack(FrameState& f);
void dancing_stars(FrameState& f);
void random_bar_grid(FrameState& f);
void cross_dots(FrameState& f);
void selection_bars(FrameState& f);
void four_tran2(FrameState& f);
void square_pattern(FrameState& f);
void paint_dots(FrameState& f);
void jittered_ring_clusters(FrameState& f);
void seven_circles(FrameState& f);
void spiral_ring_trail(FrameState& f);
void triangle_orbit_ring(FrameState& f);
void polygon_tile_grid(FrameState& f);
void polygon_colour_bands(FrameState& f);
void thick_arc_burst(FrameState& f);
void diagonal_drift_trails(FrameState& f);
void racing_bar_pairs(FrameState& f);
void med_chart(FrameState& f);
void grid_block_scribbles(FrameState& f);
void connector_factor(FrameState& f);
void circuit_board(FrameState& f);
void web_and_sliding_rings(FrameState& f);

}  // namespace talvenik::stage_b
