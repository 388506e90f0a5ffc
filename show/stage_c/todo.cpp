// Stage C entries whose displays are not written yet: each draws nothing
// until it is written, when it moves out of here and its table row is
// marked built.
#include "show/stage_c/stage_c.h"

namespace talvenik::stage_c {

void red_message(FrameState&) {}
void blue_message(FrameState&) {}
void brown_message(FrameState&) {}
void magenta_message(FrameState&) {}
void diagnostic_message(FrameState&) {}
void date_func(FrameState&) {}
void background_tint(FrameState&) {}
void line_blast(FrameState&) {}
void monte_carlo(FrameState&) {}
void diag_line(FrameState&) {}
void diagonal_blank(FrameState&) {}
void curr_axis(FrameState&) {}
void pop_up(FrameState&) {}
void reverse_y_mirror(FrameState&) {}
void lost_reference_ghost(FrameState&) {}
void offset_z_recolour(FrameState&) {}
void freezing_drip(FrameState&) {}
void probe_ring_grid(FrameState&) {}
void wiggle_star(FrameState&) {}
void ray_star_flash(FrameState&) {}
void pulsing_ring_set(FrameState&) {}
void ring_burst_cloud(FrameState&) {}
void spray_circle(FrameState&) {}
void inout_part(FrameState&) {}
void growing_ring_trails(FrameState&) {}
void offset_recolour_grid(FrameState&) {}
void tear_screen(FrameState&) {}
void nested_square_stairs(FrameState&) {}
void pertb_exam(FrameState&) {}
void colour_streak_bands(FrameState&) {}
void factor_box_histogram(FrameState&) {}
void growth_curve_fan(FrameState&) {}
void gauge_needle_swing(FrameState&) {}
void speed_meter(FrameState&) {}
void factor_cell_panel(FrameState&) {}
void sampled_circle_lattice(FrameState&) {}

}  // namespace talvenik::stage_c
