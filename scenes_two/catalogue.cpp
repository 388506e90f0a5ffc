#include "scenes_two/scene_two.h"

namespace talvenik {

SceneTwo& lib_two() {
  static SceneTwo two;
  return two;
}

std::span<const NamedRoutine> scene_two_catalogue() {
#define ROW(...) TALVENIK_ROUTINE(lib_two, __VA_ARGS__)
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

      // Spectrum, wipe and swarm scenes.

      // Overlay and effect scenes.

  };
#undef ROW
  return table;
}

}  // namespace talvenik
