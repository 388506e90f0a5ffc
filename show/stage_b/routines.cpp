// Stage B entries that call one scene routine, with the calls the table
// puts before or after it: a colour, the axes redrawn or erased, a pause, a
// style reset.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

namespace {

// The frame's axes in colour c: drawn over in a colour, or erased with 0.
void axes_in(int c) {
  setcolor(c);
  lines_draw();
}

}  // namespace

// --- scene library one ------------------------------------------------------

void bar_graph(FrameState&) {
  axes_in(0);
  lib_one().bar_graph();
  delay(100);
}

void multi_dots(FrameState&) { lib_one().multi_dots(); }

void radar_sweep(FrameState&) {
  lib_one().radar_sweep();
  delay(100);
  setlinestyle(0, 1, 1);
}

void circle_out(FrameState&) { lib_one().circle_out(); }

void four_circles(FrameState&) { lib_one().four_circles(); }

void trend_line(FrameState&) { lib_one().trend_line(); }

void checker_board(FrameState& f) {
  f.c = random(15);
  axes_in(f.c + 1);
  lib_one().checker_board();
}

void quick_numbers(FrameState&) { lib_one().quick_numbers(); }

// number_matrix leaves the current position at (250, 445) and its last
// colour current: the caption goes there.
void number_matrix(FrameState&) {
  lib_one().number_matrix();
  settextstyle(1, 0, 1);
  outtext("Eigenvalue Matrix Determination");
  delay(100);
}

void crazy_lines1(FrameState&) { lib_one().crazy_lines1(); }

void fract_analysis(FrameState&) {
  lib_one().fract_analysis();
  settextstyle(1, 0, 1);
}

void mole_draw(FrameState&) {
  axes_in(0);
  lib_one().mole_draw();
}

void crazy_lines2(FrameState&) { lib_one().crazy_lines2(); }

void black_shape(FrameState&) {
  lib_one().black_shape();
  setlinestyle(0, 1, 1);
}

void spray_can(FrameState&) { lib_one().spray_can(); }

void spin_rect(FrameState&) { lib_one().spin_rect(); }

void selection_bars(FrameState&) {
  lib_one().selection_bars();
  delay(200);
  setlinestyle(0, 1, 1);
}

void square_pattern(FrameState&) { lib_one().square_pattern(); }

// --- scene library two ------------------------------------------------------

void crazy_shape(FrameState&) {
  lib_two().crazy_shape();
  delay(200);
  setlinestyle(0, 1, 1);
}

// The axes are redrawn over the circles in the colour three_circles left.
void three_circles(FrameState& f) {
  lib_two().three_circles(f.x, f.y, f.x2, f.y2);
  lines_draw();
}

void up_down(FrameState&) {
  lib_two().up_down();
  settextstyle(1, 0, 1);
}

// Its own place, unrelated to the frame's parameters, which it overwrites.
void counter_lines(FrameState& f) {
  f.x2 = random(480);
  f.y2 = random(380);
  lib_two().counter_lines(f.x2, f.y2);
  settextstyle(1, 0, 1);
}

void big_circle(FrameState&) { lib_two().big_circle(); }

void isolinear_matrix(FrameState&) {
  lib_two().isolinear_matrix();
  delay(100);
}

void up_plot(FrameState&) { lib_two().up_plot(); }

void triangle_pattern(FrameState&) {
  lib_two().triangle_pattern();
  delay(100);
}

void rel_data(FrameState&) { lib_two().rel_data(); }

void D4_parameter(FrameState&) { lib_two().D4_parameter(); }

void point_polarity(FrameState&) {
  lib_two().point_polarity();
  delay(100);
  setlinestyle(0, 1, 1);
}

void center_squiqqle(FrameState&) { lib_two().center_squiqqle(); }

void dancing_stars(FrameState&) { lib_two().dancing_stars(); }

void cross_dots(FrameState&) { lib_two().cross_dots(); }

void four_tran2(FrameState&) {
  axes_in(8);
  lib_two().four_tran2();
}

void paint_dots(FrameState&) { lib_two().paint_dots(); }

void seven_circles(FrameState&) {
  lib_two().seven_circles();
  delay(100);
}

void med_chart(FrameState&) {
  setlinestyle(0, 1, 3);
  lib_two().med_chart();
  setlinestyle(0, 1, 1);
}

void connector_factor(FrameState&) {
  lib_two().connector_factor();
  setlinestyle(0, 1, 1);
}

void circuit_board(FrameState&) {
  lib_two().circuit_board();
  settextstyle(1, 0, 1);
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_b
