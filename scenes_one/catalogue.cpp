#include "scenes_one/scene_one.h"

namespace talvenik {

SceneOne& lib_one() {
  static SceneOne one;
  return one;
}

std::span<const NamedRoutine> scene_one_catalogue() {
#define ROW(...) TALVENIK_ROUTINE(lib_one, __VA_ARGS__)
  static constexpr NamedRoutine table[] = {
    ROW(mole_draw),
    ROW(drop_circle),
    ROW(draw_triangle, 280, 200),
    ROW(three_factors),
    ROW(abs_circles),
    ROW(four_circles),
    ROW(circle_out),
    ROW(xyz_factors),
    ROW(multi_dots),
    ROW(high_conc),
    ROW(xy_binary),
    ROW(bar_graph),
    ROW(square_pattern),
    ROW(abs_straight),
    ROW(color_boxes),
    ROW(number_matrix),
    ROW(checker_board),
    ROW(quick_numbers),
    ROW(trend_line),
    ROW(fract_analysis),
    ROW(spin_rect),
    ROW(draw_star, 280, 200),
    ROW(focal_disp, 300, 250),
    ROW(black_shape),
    ROW(radar_sweep),
    ROW(two_boxes),
    ROW(xy_factors),
    ROW(selection_bars),
    ROW(variable_fit),
    ROW(curr_axis),
    ROW(crazy_lines1),
    ROW(crazy_lines2),
    ROW(date_func),
    ROW(red_message),
    ROW(blue_message),
    ROW(brown_message),
    ROW(magenta_message),
    ROW(diagnostic_message),
    ROW(inout_part),
    ROW(spray_can),
    ROW(spray_circle),
  };
#undef ROW
  return table;
}

}  // namespace talvenik
