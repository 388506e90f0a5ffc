#include "scenes_one/scene_one.h"

namespace talvenik {

SceneOne& lib_one() {
  static SceneOne one;
  return one;
}

std::span<const NamedRoutine> scene_one_catalogue() {
  static const NamedRoutine table[] = {
    {"mole_draw", 0, [](const std::array<int, 4>&) { lib_one().mole_draw(); }},
    {"drop_circle", 0, [](const std::array<int, 4>&) { lib_one().drop_circle(); }},
    {"draw_triangle", 2, [](const std::array<int, 4>& a) { lib_one().draw_triangle(a[0], a[1]); }},
    {"three_factors", 0, [](const std::array<int, 4>&) { lib_one().three_factors(); }},
    {"abs_circles", 0, [](const std::array<int, 4>&) { lib_one().abs_circles(); }},
    {"four_circles", 0, [](const std::array<int, 4>&) { lib_one().four_circles(); }},
    {"circle_out", 0, [](const std::array<int, 4>&) { lib_one().circle_out(); }},
    {"xyz_factors", 0, [](const std::array<int, 4>&) { lib_one().xyz_factors(); }},
    {"multi_dots", 0, [](const std::array<int, 4>&) { lib_one().multi_dots(); }},
    {"high_conc", 0, [](const std::array<int, 4>&) { lib_one().high_conc(); }},
    {"xy_binary", 0, [](const std::array<int, 4>&) { lib_one().xy_binary(); }},
    {"bar_graph", 0, [](const std::array<int, 4>&) { lib_one().bar_graph(); }},
    {"square_pattern", 0, [](const std::array<int, 4>&) { lib_one().square_pattern(); }},
    {"abs_straight", 0, [](const std::array<int, 4>&) { lib_one().abs_straight(); }},
    {"color_boxes", 0, [](const std::array<int, 4>&) { lib_one().color_boxes(); }},
    {"number_matrix", 0, [](const std::array<int, 4>&) { lib_one().number_matrix(); }},
    {"checker_board", 0, [](const std::array<int, 4>&) { lib_one().checker_board(); }},
    {"quick_numbers", 0, [](const std::array<int, 4>&) { lib_one().quick_numbers(); }},
    {"trend_line", 0, [](const std::array<int, 4>&) { lib_one().trend_line(); }},
    {"fract_analysis", 0, [](const std::array<int, 4>&) { lib_one().fract_analysis(); }},
    {"spin_rect", 0, [](const std::array<int, 4>&) { lib_one().spin_rect(); }},
    {"draw_star", 2, [](const std::array<int, 4>& a) { lib_one().draw_star(a[0], a[1]); }},
    {"focal_disp", 2, [](const std::array<int, 4>& a) { lib_one().focal_disp(a[0], a[1]); }},
    {"black_shape", 0, [](const std::array<int, 4>&) { lib_one().black_shape(); }},
    {"radar_sweep", 0, [](const std::array<int, 4>&) { lib_one().radar_sweep(); }},
    {"two_boxes", 0, [](const std::array<int, 4>&) { lib_one().two_boxes(); }},
    {"xy_factors", 0, [](const std::array<int, 4>&) { lib_one().xy_factors(); }},
    {"selection_bars", 0, [](const std::array<int, 4>&) { lib_one().selection_bars(); }},
    {"variable_fit", 0, [](const std::array<int, 4>&) { lib_one().variable_fit(); }},
    {"curr_axis", 0, [](const std::array<int, 4>&) { lib_one().curr_axis(); }},
    {"crazy_lines1", 0, [](const std::array<int, 4>&) { lib_one().crazy_lines1(); }},
    {"crazy_lines2", 0, [](const std::array<int, 4>&) { lib_one().crazy_lines2(); }},
    {"date_func", 0, [](const std::array<int, 4>&) { lib_one().date_func(); }},
    {"red_message", 0, [](const std::array<int, 4>&) { lib_one().red_message(); }},
    {"blue_message", 0, [](const std::array<int, 4>&) { lib_one().blue_message(); }},
    {"brown_message", 0, [](const std::array<int, 4>&) { lib_one().brown_message(); }},
    {"magenta_message", 0, [](const std::array<int, 4>&) { lib_one().magenta_message(); }},
    {"diagnostic_message", 0, [](const std::array<int, 4>&) { lib_one().diagnostic_message(); }},
    {"inout_part", 0, [](const std::array<int, 4>&) { lib_one().inout_part(); }},
    {"spray_can", 0, [](const std::array<int, 4>&) { lib_one().spray_can(); }},
    {"spray_circle", 0, [](const std::array<int, 4>&) { lib_one().spray_circle(); }},
  };
  return table;
}

}  // namespace talvenik
