// Stage A, the first display of every frame: the entries that are more than
// a wrapped scene routine, one function each (table.cpp wraps the rest). An
// entry reads the frame inputs as the loop left them and leaves every local
// it assigns at its last value.
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_a {

// Entries that call a scene routine (routine_entries.cpp); the table wraps
// the others itself.
void polar_drift(FrameState& f);  // 0
void focal_disp(FrameState& f);   // 32

// Rings (rings.cpp).
void drift_rings(FrameState& f);  // entry 0's own scene, after the polar grid
void scatter_band(FrameState& f);   // 6
void dot_grid(FrameState& f);       // 22
void cosine_rings(FrameState& f);   // 23
void circle_column(FrameState& f);  // 30
void flash_row(FrameState& f);      // 31

// Lines (lines.cpp).
void line_sweep(FrameState& f);      // 12
void parallel_trace(FrameState& f);  // 16
void square_links(FrameState& f);    // 53
void jagged_traces(FrameState& f);   // 55
void flicker_lines(FrameState& f);   // 72

// Grids and boxes (grids_boxes.cpp).
void calibration_grid(FrameState& f);  // 17
void data_window(FrameState& f);       // 18
void drifting_boxes(FrameState& f);    // 19
void perspective_grid(FrameState& f);  // 20
void cross_grid(FrameState& f);        // 33
void pattern_boxes(FrameState& f);     // 46

// Numbers (numbers.cpp).
void plus_numbers(FrameState& f);          // 21
void small_number_scatter(FrameState& f);  // 28
void two_tone_numbers(FrameState& f);      // 34

// The next frame's dots (dot_settings.cpp) and dots and tints over the whole
// chart (dot_fields.cpp).
void dot_tint(FrameState& f);         // 25
void dot_density(FrameState& f);      // 26
void dot_storm(FrameState& f);        // 27
void background_tint(FrameState& f);  // 36
void pixel_spray(FrameState& f);      // 42

// Columns and bars (bars.cpp).
void dash_columns(FrameState& f);    // 60
void spectrum_bars(FrameState& f);   // 62
void cell_histogram(FrameState& f);  // 64

// Rays and arcs around a centre (rays.cpp).
void ray_fan(FrameState& f);        // 65
void ray_burst(FrameState& f);      // 66
void jagged_orbits(FrameState& f);  // 67
void ellipse_arcs(FrameState& f);   // 73

}  // namespace talvenik::stage_a
