// Stage C, the third display of every frame: the entries that are more than
// a wrapped scene routine, one function each (table.cpp wraps the rest).
// Each entry ends with its own closing pause, if it has one.
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_c {

// Panels of library one with the show's own pause or note, and the tint
// (captions.cpp).
void diagnostic_message(FrameState& f);
void date_func(FrameState& f);
void background_tint(FrameState& f);

// Effects that read the picture back.
void reverse_y_mirror(FrameState& f);
void lost_reference_ghost(FrameState& f);
void offset_z_recolour(FrameState& f);
void freezing_drip(FrameState& f);
void probe_ring_grid(FrameState& f);
void offset_recolour_grid(FrameState& f);
void sampled_circle_lattice(FrameState& f);

// Rays and rings that flash, pulse and burst.
void ray_star_flash(FrameState& f);
void pulsing_ring_set(FrameState& f);
void ring_burst_cloud(FrameState& f);
void growing_ring_trails(FrameState& f);

// Stairs, streaks, curves and a gauge.
void nested_square_stairs(FrameState& f);
void colour_streak_bands(FrameState& f);
void growth_curve_fan(FrameState& f);
void gauge_needle_swing(FrameState& f);

// Panels on a cleared screen.
void factor_box_histogram(FrameState& f);
void factor_cell_panel(FrameState& f);

}  // namespace talvenik::stage_c
