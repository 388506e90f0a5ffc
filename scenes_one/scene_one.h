// Scene library one: its scratch variables and its routines. The routines
// are members of the scratch struct, so a routine reads and writes j, cx,
// var and the rest as the module variables they are: they keep their values
// from one call to the next and are reset only at start-up.
#pragma once

#include <span>

#include "platform/runtime/classic.h"
#include "platform/raster/numeric.h"
#include "platform/raster/routine_table.h"

namespace talvenik {

class EscapeTimes;

struct SceneOne {
  // Scratch variables (16-bit ints).
  Int j = 0;
  Int cx = 0, cy = 0;
  Int cw = 0, cz = 0, cv = 0;
  Int k = 0;
  Int c = 0;
  Int z = 0;
  Int x = 0, x1 = 0, x2 = 0, y = 0, y1 = 0, y2 = 0;
  Float sx = 0.0;
  // var[0..39]; var[40] and var[41] are the room for the 21st particle of
  // the 42-value particle rows, so those rows overwrite no other variable.
  Int var[42] = {};
  // The number text buffer; room for any number in any base, sign and end.
  char string[40] = {};
  Int RAD = 12;
  Int DIST = 32;  // RAD + 20, fixed at start-up

  // Constants of the molecule field.
  static constexpr Int BOTTOM = 441, RIGHT = 580, TOP = 30, LEFT = 30, MAX = 20;

  // Molecules.
  void mole_draw();
  // Circle swarms and factor tables.
  void drop_circle();
  void draw_triangle(Int cx, Int cy);  // 16-bit parameters, as the classic int
  void three_factors();
  void abs_circles();
  void four_circles();
  void circle_out();
  void xyz_factors();
  void multi_dots();
  void high_conc();
  void xy_binary();
  void bar_graph();
  // Grids, number flashes, fractal and sweeps.
  void square_pattern();
  template <class Pixels> void recolour_strips(Pixels& px);
  void abs_straight();
  void color_boxes();
  void number_matrix();
  void checker_board();
  void quick_numbers();
  void trend_line();
  void fract_analysis();
  template <class Pixels> void fractal_pass(const EscapeTimes& times, Pixels& px);
  void spin_rect();
  void draw_star(Int cz, Int cy);
  void focal_disp(Int cx, Int cy);
  void black_shape();
  void radar_sweep();
  // Factor boards, scanners and bouncing lines.
  void two_boxes();
  void xy_factors();
  void selection_bars();
  void variable_fit();
  void curr_axis();
  void crazy_lines1();
  void crazy_lines2();
  // Date panel, caption boxes and particle sprays.
  void date_func();
  void red_message();
  void blue_message();
  void brown_message();
  void magenta_message();
  void diagnostic_message();
  void inout_part();
  void spray_can();
  void spray_circle();
};

// The library's one instance, as the program starts it.
SceneOne& lib_one();

// Every routine by name, in the library's order (for --scene and --list).
std::span<const NamedRoutine> scene_one_catalogue();

}  // namespace talvenik
