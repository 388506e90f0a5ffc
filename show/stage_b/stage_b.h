// Stage B, the second display of every frame: its entries, one function
// each, in table order (table.cpp).
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_b {

// Entries that call one scene routine, with the calls the table puts
// around it (routines.cpp).
void crazy_shape(FrameState& f);
void three_circles(FrameState& f);
void bar_graph(FrameState& f);
void up_down(FrameState& f);
void multi_dots(FrameState& f);
void radar_sweep(FrameState& f);
void counter_lines(FrameState& f);
void circle_out(FrameState& f);
void four_circles(FrameState& f);
void trend_line(FrameState& f);
void big_circle(FrameState& f);
void checker_board(FrameState& f);
void quick_numbers(FrameState& f);
void number_matrix(FrameState& f);
void isolinear_matrix(FrameState& f);
void up_plot(FrameState& f);
void triangle_pattern(FrameState& f);
void rel_data(FrameState& f);
void D4_parameter(FrameState& f);
void crazy_lines1(FrameState& f);
void fract_analysis(FrameState& f);
void mole_draw(FrameState& f);
void point_polarity(FrameState& f);
void crazy_lines2(FrameState& f);
void black_shape(FrameState& f);
void center_squiqqle(FrameState& f);
void spray_can(FrameState& f);
void spin_rect(FrameState& f);
void dancing_stars(FrameState& f);
void cross_dots(FrameState& f);
void selection_bars(FrameState& f);
void four_tran2(FrameState& f);
void square_pattern(FrameState& f);
void paint_dots(FrameState& f);
void seven_circles(FrameState& f);
void med_chart(FrameState& f);
void connector_factor(FrameState& f);
void circuit_board(FrameState& f);

// Sine sheets and waves (sines.cpp).
void sloped_sine_sheet(FrameState& f);
void sine_dot_scatter(FrameState& f);
void sine_ring_passes(FrameState& f);
void marching_cosine_hoops(FrameState& f);
void harmonic_wave_scan(FrameState& f);
void swelling_sine_stack(FrameState& f);

// Dials, coils and rings about a centre (orbits.cpp).
void radius_sweep_dial(FrameState& f);
void drifting_coil(FrameState& f);
void spiral_ring_trail(FrameState& f);
void triangle_orbit_ring(FrameState& f);

// Ellipses, pies and arcs (ellipses.cpp).
void positive_interaction_arcs(FrameState& f);
void ellipse_crosshair(FrameState& f);
void pie_chart_row(FrameState& f);
void patterned_ellipse_field(FrameState& f);
void thick_arc_burst(FrameState& f);

// Shapes scattered at random places (scatters.cpp).
void asterisk_number_spray(FrameState& f);
void scattered_arrows(FrameState& f);
void random_circle_storm(FrameState& f);
void dotted_square_scatter(FrameState& f);
void diagonal_feelers(FrameState& f);
void random_bar_grid(FrameState& f);
void jittered_ring_clusters(FrameState& f);

// Random walks and paths (paths.cpp).
void circle_random_walks(FrameState& f);
void hub_tether_walk(FrameState& f);
void star_path_chart(FrameState& f);
void origin_link_targets(FrameState& f);
void roaming_target_ring(FrameState& f);

// Point lists that move together (particles.cpp).
void brownian_grid_particles(FrameState& f);
void wandering_star_field(FrameState& f);
void diagonal_drift_trails(FrameState& f);
void racing_bar_pairs(FrameState& f);

// Lattices, polygons and sliding shapes (lattices.cpp).
void zigzag_slide(FrameState& f);
void polygon_tile_grid(FrameState& f);
void polygon_colour_bands(FrameState& f);
void grid_block_scribbles(FrameState& f);
void web_and_sliding_rings(FrameState& f);

}  // namespace talvenik::stage_b
