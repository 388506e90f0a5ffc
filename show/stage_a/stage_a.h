// Stage A, the first display of every frame: its entries, one function
// each, in table order (table.cpp).
#pragma once

#include "show/frame_state.h"

namespace talvenik::stage_a {

void polar_drift(FrameState& f);
void circle_line(FrameState& f);
void one_circle(FrameState& f);
void circle_matrix(FrameState& f);
void follow_line(FrameState& f);
void line_movepoint(FrameState& f);
void scatter_band(FrameState& f);
void znq_factor(FrameState& f);
void moving_dotted(FrameState& f);
void drop_circle(FrameState& f);
void circle_circle(FrameState& f);
void abc_labels(FrameState& f);
void line_sweep(FrameState& f);
void black_hole(FrameState& f);
void max_min(FrameState& f);
void circle_locator(FrameState& f);
void parallel_trace(FrameState& f);
void calibration_grid(FrameState& f);
void data_window(FrameState& f);
void drifting_boxes(FrameState& f);
void perspective_grid(FrameState& f);
void plus_numbers(FrameState& f);
void dot_grid(FrameState& f);
void cosine_rings(FrameState& f);
void atom_ellipse(FrameState& f);
void dot_tint(FrameState& f);
void dot_density(FrameState& f);
void dot_storm(FrameState& f);
void small_number_scatter(FrameState& f);
void rising_dots(FrameState& f);
void circle_column(FrameState& f);
void flash_row(FrameState& f);
void focal_disp(FrameState& f);
void cross_grid(FrameState& f);
void two_tone_numbers(FrameState& f);
void standard_deviation(FrameState& f);
void background_tint(FrameState& f);
void xy_factors(FrameState& f);
void xyz_factors(FrameState& f);
void two_boxes(FrameState& f);
void xy_binary(FrameState& f);
void variable_fit(FrameState& f);
void pixel_spray(FrameState& f);
void color_boxes_number_matrix(FrameState& f);
void abs_straight(FrameState& f);
void abs_circles(FrameState& f);
void pattern_boxes(FrameState& f);
void high_conc(FrameState& f);
void big_rect(FrameState& f);
void dotted_shape(FrameState& f);
void multi_mapping(FrameState& f);
void three_factors(FrameState& f);
void low_conc(FrameState& f);
void square_links(FrameState& f);
void snow_flakes(FrameState& f);
void jagged_traces(FrameState& f);
void dot_analysis(FrameState& f);
void number_splash(FrameState& f);
void four_trans(FrameState& f);
void dash_columns(FrameState& f);
void earth_quake(FrameState& f);
void spectrum_bars(FrameState& f);
void ir_graph(FrameState& f);
void cell_histogram(FrameState& f);
void ray_fan(FrameState& f);
void ray_burst(FrameState& f);
void jagged_orbits(FrameState& f);
void atom_draw(FrameState& f);
void integral_factor(FrameState& f);
void xy2_circles(FrameState& f);
void xy_circles(FrameState& f);
void flicker_lines(FrameState& f);
void ellipse_arcs(FrameState& f);
void line_globe(FrameState& f);

}  // namespace talvenik::stage_a
