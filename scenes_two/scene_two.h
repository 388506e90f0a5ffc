// Scene library two: its scratch variables and its routines. As in library
// one, the routines are members of the scratch struct, so they read and
// write c1, j2, var2 and the rest as the module variables they are: every
// value stays from one call to the next (circle_matrix, atom_ellipse and
// ir_graph read c1, c2 and c4 as an earlier routine left them).
#pragma once

#include <span>

#include "platform/runtime/classic.h"
#include "platform/raster/numeric.h"
#include "platform/raster/routine_table.h"

namespace talvenik {

struct SceneTwo {
  // Scratch variables, all zero at start-up (16-bit ints, single floats).
  Int var2[46] = {};
  Int c1 = 0;                                // random colour base
  Int c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
  Int r2 = 0;
  Int j2 = 0, k2 = 0;                        // loop counters (lines_draw's too)
  Float d2 = 0.0, f2 = 0.0;                  // cosine and sine of the angle
  Float z2 = 0.0;                            // the angle in degrees
  // The number text buffer; room for any number in any base, sign and end.
  char string2[40] = {};

  // Circle scenes.
  void one_circle(Int x, Int y, Int x2, Int y2);
  void circle_locator();
  void circle_line(Int x, Int y, Int x2, Int y2);
  void circle_matrix();
  void big_circle();
  void circle_circle();
  void atom_ellipse();
  void follow_line(Int x, Int y, Int x2, Int y2);
  void black_hole(Int x, Int y);
  void moving_dotted(Int x, Int y, Int x2, Int y2);
  // Label, table and fill scenes.
  void line_movepoint(Int x, Int y, Int x2, Int y2);
  void max_min(Int x, Int y, Int x2, Int y2);
  void znq_factor(Int x, Int y, Int x1, Int y1, Int x2, Int y2);
  void number_splash();
  void abc_labels(Int x, Int y, Int x2, Int y2);
  void low_conc();
  void rising_dots();
  void big_rect();
  void atom_draw();
  void dervative_title();
  void integral_factor();
  // Line, dot-stream and bar scenes.
  void line_blast();
  void line_globe();
  void connector_factor();
  void circuit_board();
  void wiggle_star();
  void up_down();
  void up_plot();
  void D4_parameter();
  void rel_data();
  void xy_circles();
  void xy2_circles();
  // Chart, map and trace scenes.
  void med_chart();
  void snow_flakes();
  void multi_mapping();
  void polar_coord();
  void triangle_pattern();
  void isolinear_matrix();
  void dotted_shape();
  void ir_graph();
  void dot_analysis();
  void point_polarity();
  void center_squiqqle();
  void counter_lines(Int x2, Int y2);
  // Spectrum, wipe and swarm scenes.
  void four_trans();
  void four_tran2();
  void earth_quake();
  void crazy_shape();
  void standard_deviation();
  void three_circles(Int x, Int y, Int x2, Int y2);
  void monte_carlo();
  void paint_dots();
  template <class Pixels> void wander_dots(Pixels& px, Long* var3, int x0, int y0, int xrange);
  void diag_line();
  void cross_dots();
  void diagonal_blank();
  void seven_circles();
  void dancing_stars();
  // Overlay and effect scenes.
  void pop_up();
  void tear_screen();
  template <class Pixels> void tear_columns(Pixels& px);
  void pertb_exam();
  void bogo_back();
  void bogo_titles();
  void speed_meter();
};

// The library's one instance, as the program starts it.
SceneTwo& lib_two();

// Every routine by name, in the library's order (for --scene and --list).
std::span<const NamedRoutine> scene_two_catalogue();

// The chart axes with their ticks, in the current colour and line style
// (j2 is its loop counter).
void lines_draw();

}  // namespace talvenik
