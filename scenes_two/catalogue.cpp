#include "scenes_two/scene_two.h"

namespace talvenik {

SceneTwo& lib_two() {
  static SceneTwo two;
  return two;
}

std::span<const NamedRoutine> scene_two_catalogue() {
#define ROW(...) TALVENIK_ROUTINE(lib_two, __VA_ARGS__)
#define EFFECT(...) as_effect(ROW(__VA_ARGS__))
  static constexpr NamedRoutine table[] = {
      // Circle scenes.
      ROW(one_circle),
      ROW(circle_locator),
      ROW(circle_line),
      ROW(circle_matrix),
      ROW(big_circle),
      ROW(circle_circle),
      ROW(atom_ellipse),
      ROW(follow_line),
      ROW(black_hole, 100, 250),
      ROW(moving_dotted),

      // Label, table and fill scenes.
      ROW(line_movepoint),
      ROW(max_min),
      ROW(znq_factor, 100, 150, 265, 330, 120, 200),
      ROW(number_splash),
      ROW(abc_labels),
      ROW(low_conc),
      ROW(rising_dots),
      ROW(big_rect),
      ROW(atom_draw),
      ROW(dervative_title),
      ROW(integral_factor),

      // Line, dot-stream and bar scenes.
      ROW(line_blast),
      ROW(line_globe),
      ROW(connector_factor),
      ROW(circuit_board),
      ROW(wiggle_star),
      ROW(up_down),
      ROW(up_plot),
      ROW(D4_parameter),
      ROW(rel_data),
      ROW(xy_circles),
      ROW(xy2_circles),

      // Chart, map and trace scenes.
      ROW(med_chart),
      ROW(snow_flakes),
      ROW(multi_mapping),
      ROW(polar_coord),
      ROW(triangle_pattern),
      ROW(isolinear_matrix),
      ROW(dotted_shape),
      ROW(ir_graph),
      ROW(dot_analysis),
      ROW(point_polarity),
      ROW(center_squiqqle),
      ROW(counter_lines, 240, 190),

      // Spectrum, wipe and swarm scenes.
      ROW(four_trans),
      ROW(four_tran2),
      ROW(earth_quake),
      ROW(crazy_shape),
      ROW(standard_deviation),
      ROW(three_circles),
      EFFECT(monte_carlo),
      ROW(paint_dots),
      EFFECT(diag_line),
      ROW(cross_dots),
      EFFECT(diagonal_blank),
      ROW(seven_circles),
      ROW(dancing_stars),

      // Overlay and effect scenes.
      ROW(pop_up),
      EFFECT(tear_screen),
      ROW(pertb_exam),
      ROW(bogo_back),
      ROW(bogo_titles),
      ROW(speed_meter),

  };
#undef EFFECT
#undef ROW
  return table;
}

}  // namespace talvenik
