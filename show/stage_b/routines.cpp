// Stage B entries that call one scene routine, with the calls the table
// puts before or after it: a colour, the axes redrawn or erased, a pause, a
// style reset.
#include "platform/classic.h"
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

void up_down(FrameState&) {
  lib_two().up_down();
  settextstyle(1, 0, 1);
}

void big_circle(FrameState&) { lib_two().big_circle(); }

void up_plot(FrameState&) { lib_two().up_plot(); }

void rel_data(FrameState&) { lib_two().rel_data(); }

void D4_parameter(FrameState&) { lib_two().D4_parameter(); }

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
