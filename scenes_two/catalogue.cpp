/*
 * Lists the library's routines as a constant table and hands it out as a read-only view, next to
 * the accessor for the single object they share. A row pairs a routine with fixed call arguments
 * where it takes them, and some rows are wrapped again to add a remark or to mark an effect. The
 * remarks matter because scratch values and the drawing colour carry over between routines, so
 * what a routine draws can depend on what ran before it.
 */
#include "scenes_two/scene_two.h"

namespace talvenik {

// Callers get a reference to the same object each time, so c4 as one routine leaves it is where
// ir_graph starts.
SceneTwo& lib_two() {
  // Built on the first call and kept until the program ends; callers must not delete it.
  static SceneTwo two;
  return two;
}

std::span<const NamedRoutine> scene_two_catalogue() {
// Arguments after the name pass straight through: ROW(black_hole, 100, 250) becomes
// TALVENIK_ROUTINE(lib_two, black_hole, 100, 250).
#define ROW(...) TALVENIK_ROUTINE(lib_two, __VA_ARGS__)
#define EFFECT(...) as_effect(ROW(__VA_ARGS__))
  // Must stay static, since the returned span only points at these rows; constexpr requires each
  // wrapper to work at compile time.
  static constexpr NamedRoutine table[] = {
      // Circle scenes.
      ROW(one_circle),
      ROW(circle_locator),
      ROW(circle_line),
      noted(ROW(circle_matrix),
            "moves its links in the colour an earlier routine left in c1: black in a fresh run, so here only the "
            "marks of their erasing show on the grid"),
      ROW(big_circle),
      ROW(circle_circle),
      noted(ROW(atom_ellipse), kErasesAllItDraws),
      noted(ROW(follow_line), "drawn in the caller's colour, green here (the show's starting colour)"),
      noted(ROW(black_hole, 100, 250), kErasesAllItDraws),
      noted(ROW(moving_dotted), kErasesAllItDraws),

      // Label, table and fill scenes.
      ROW(line_movepoint),
      ROW(max_min),
      ROW(znq_factor, 100, 150, 265, 330, 120, 200),
      ROW(number_splash),
      ROW(abc_labels),
      ROW(low_conc),
      noted(ROW(rising_dots), kErasesAllItDraws),
      ROW(big_rect),
      noted(ROW(atom_draw), kErasesAllItDraws),
      ROW(dervative_title),
      ROW(integral_factor),

      // Line, dot-stream and bar scenes.
      ROW(line_blast),
      ROW(line_globe),
      ROW(connector_factor),
      ROW(circuit_board),
      noted(ROW(wiggle_star), kErasesAllItDraws),
      ROW(up_down),
      ROW(up_plot),
      ROW(D4_parameter),
      ROW(rel_data),
      noted(ROW(xy_circles), kErasesAllItDraws),
      noted(ROW(xy2_circles), kErasesAllItDraws),

      // Chart, map and trace scenes.
      ROW(med_chart),
      noted(ROW(snow_flakes),
            "the caption in the caller's colour, green here (the show's starting colour); the flickering burst is erased"),
      ROW(multi_mapping),
      ROW(polar_coord),
      ROW(triangle_pattern),
      ROW(isolinear_matrix),
      ROW(dotted_shape),
      noted(ROW(ir_graph),
            "its first trace's spread starts from the c4 an earlier routine left: 0 in a fresh run"),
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
      noted(ROW(three_circles), "the guide line in the caller's colour, green here (the show's starting colour)"),
      EFFECT(monte_carlo),
      ROW(paint_dots),
      EFFECT(diag_line),
      ROW(cross_dots),
      EFFECT(diagonal_blank),
      noted(ROW(seven_circles), kErasesAllItDraws),
      noted(ROW(dancing_stars), "the caption in the caller's colour, green here (the show's starting colour); each star is erased"),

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
  // The span takes its length from the array, so a new row needs no count changed.
  return table;
}

}  // namespace talvenik
