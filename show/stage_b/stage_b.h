// Stage B, the second display of every frame: the entries that are more than
// a wrapped scene routine, one function each (table.cpp wraps the rest).
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_b {

// An entry that calls a scene routine at a place of its own (routines.cpp);
// the table wraps the others itself.
void counter_lines(FrameState& f);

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
