/*
 * Lists the library's routines as a fixed table of rows, each tied to the one shared SceneOne. As
 * the rows share that object, a routine can start from what an earlier one left: fract_analysis
 * takes its caption colour from the last c. Notes mark rows whose picture depends on such
 * leftovers, on the caller's colour or on the clock, or that erase what they draw.
 */
#include "scenes_one/scene_one.h"

namespace talvenik {

SceneOne& lib_one() {
  // Built on the first call and shared from then on. mole_draw sets RAD on its own object while
  // the molecules read it through lib_one(), so a second instance would give them the wrong
  // radius.
  static SceneOne one;
  return one;
}

// The gallery notes of several rows.
constexpr const char kAbsFills[] =
    "drawn in the caller's colour, green here (the show's starting colour); the show sets light grey first, and the "
    "fills stop only at light grey, so here they flood the screen";
constexpr const char kOutlines[] = "outlines in the caller's colour, green here (the show's starting colour)";
constexpr const char kBouncesLeftLine[] =
    "bounces the line earlier routines left, by the steps they left: all 0 in a fresh run, so here it stays one "
    "point at (0, 0)";

std::span<const NamedRoutine> scene_one_catalogue() {
// Values after the name are the routine's arguments: 280, 200 puts draw_triangle's tip at (320,
// 225).
#define ROW(...) TALVENIK_ROUTINE(lib_one, __VA_ARGS__)
  // Static, so the returned span stays valid after the call.
  static constexpr NamedRoutine table[] = {
    ROW(mole_draw),
    noted(ROW(drop_circle), kErasesAllItDraws),
    noted(ROW(draw_triangle, 280, 200), kOutlines),
    ROW(three_factors),
    noted(ROW(abs_circles), kAbsFills),
    ROW(four_circles),
    ROW(circle_out),
    ROW(xyz_factors),
    ROW(multi_dots),
    noted(ROW(high_conc), kOutlines),
    ROW(xy_binary),
    ROW(bar_graph),
    ROW(square_pattern),
    noted(ROW(abs_straight), kAbsFills),
    ROW(color_boxes),
    ROW(number_matrix),
    ROW(checker_board),
    noted(ROW(quick_numbers), kErasesAllItDraws),
    ROW(trend_line),
    ROW(fract_analysis),
    ROW(spin_rect),
    noted(ROW(draw_star, 280, 200), kOutlines),
    ROW(focal_disp, 300, 250),
    noted(ROW(black_shape), kErasesAllItDraws),
    ROW(radar_sweep),
    ROW(two_boxes),
    ROW(xy_factors),
    ROW(selection_bars),
    ROW(variable_fit),
    ROW(curr_axis),
    noted(ROW(crazy_lines1), kBouncesLeftLine),
    noted(ROW(crazy_lines2), kBouncesLeftLine),
    noted(ROW(date_func), "the date and time of the run"),
    ROW(red_message),
    ROW(blue_message),
    ROW(brown_message),
    ROW(magenta_message),
    ROW(diagnostic_message),
    noted(ROW(inout_part), kErasesAllItDraws),
    ROW(spray_can),
    noted(ROW(spray_circle), kErasesAllItDraws),
  };
#undef ROW
  return table;
}

}  // namespace talvenik
