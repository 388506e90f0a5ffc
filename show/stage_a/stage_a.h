// Stage A, the first display of every frame: its entries, one function
// each, in table order (table.cpp). An entry reads the frame inputs as the
// loop left them and leaves every local it assigns at its last value.
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_a {

// Entries that call a routine of scene library one (library_one_calls.cpp).
void drop_circle(FrameState& f);                // 9
void focal_disp(FrameState& f);                 // 32
void xy_factors(FrameState& f);                 // 37
void xyz_factors(FrameState& f);                // 38
void two_boxes(FrameState& f);                  // 39
void xy_binary(FrameState& f);                  // 40
void variable_fit(FrameState& f);               // 41
void color_boxes_number_matrix(FrameState& f);  // 43
void abs_straight(FrameState& f);               // 44
void abs_circles(FrameState& f);                // 45
void high_conc(FrameState& f);                  // 47
void three_factors(FrameState& f);              // 51

// Entries that call a routine of scene library two (library_two_calls.cpp).
void polar_drift(FrameState& f);                // 0
void circle_line(FrameState& f);                // 1
void one_circle(FrameState& f);                 // 2
void circle_matrix(FrameState& f);              // 3
void follow_line(FrameState& f);                // 4
void line_movepoint(FrameState& f);             // 5
void znq_factor(FrameState& f);                 // 7
void moving_dotted(FrameState& f);              // 8
void circle_circle(FrameState& f);              // 10
void abc_labels(FrameState& f);                 // 11
void black_hole(FrameState& f);                 // 13
void max_min(FrameState& f);                    // 14
void circle_locator(FrameState& f);             // 15
void atom_ellipse(FrameState& f);               // 24
void rising_dots(FrameState& f);                // 29
void standard_deviation(FrameState& f);         // 35
void big_rect(FrameState& f);                   // 48
void dotted_shape(FrameState& f);               // 49
void multi_mapping(FrameState& f);              // 50
void low_conc(FrameState& f);                   // 52
void snow_flakes(FrameState& f);                // 54
void dot_analysis(FrameState& f);               // 56
void number_splash(FrameState& f);              // 57
void four_trans(FrameState& f);                 // 58
void earth_quake(FrameState& f);                // 61
void ir_graph(FrameState& f);                   // 63
void atom_draw(FrameState& f);                  // 68
void integral_factor(FrameState& f);            // 69
void xy2_circles(FrameState& f);                // 70
void xy_circles(FrameState& f);                 // 71
void line_globe(FrameState& f);                 // 74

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
