// Stage A entries that call a routine of scene library two, with what the
// table sets up before it and the pause or reset after it. Most take the
// frame parameters x, y, x2, y2, in that order; the axes drawn in colour 0
// erase the frame's, in 8 they are redrawn grey.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

// The polar grid, then five rings drifting over it.
void polar_drift(FrameState& f) {
  setcolor(0);
  lines_draw();  // erases the frame's axes
  lib_two().polar_coord();
  drift_rings(f);
}

void circle_line(FrameState& f) { lib_two().circle_line(f.x, f.y, f.x2, f.y2); }

void one_circle(FrameState& f) { lib_two().one_circle(f.x, f.y, f.x2, f.y2); }

void circle_matrix(FrameState&) { lib_two().circle_matrix(); }

void follow_line(FrameState& f) {
  lib_two().follow_line(f.x, f.y, f.x2, f.y2);
  setlinestyle(0, 1, 1);
}

void line_movepoint(FrameState& f) {
  lib_two().line_movepoint(f.x, f.y, f.x2, f.y2);
  setcolor(f.c + 1);  // black after a last dot in 15: the axes are erased
  lines_draw();
  setlinestyle(0, 1, 1);
}

void znq_factor(FrameState& f) { lib_two().znq_factor(f.x, f.y, f.x1, f.y1, f.x2, f.y2); }

void moving_dotted(FrameState& f) {
  lib_two().moving_dotted(f.x, f.y, f.x2, f.y2);
  setlinestyle(0, 1, 1);
}

void circle_circle(FrameState&) { lib_two().circle_circle(); }

void abc_labels(FrameState& f) { lib_two().abc_labels(f.x, f.y, f.x2, f.y2); }

void black_hole(FrameState& f) {
  lib_two().black_hole(f.x, f.y);
  setcolor(f.c + 1);  // black after a last dot in 15: the axes are erased
  lines_draw();
}

void max_min(FrameState& f) {
  lib_two().max_min(f.x, f.y, f.x2, f.y2);
  delay(100);
}

void circle_locator(FrameState&) {
  lib_two().circle_locator();
  lines_draw();  // in the green it leaves
}

void atom_ellipse(FrameState&) { lib_two().atom_ellipse(); }

void rising_dots(FrameState&) { lib_two().rising_dots(); }

void standard_deviation(FrameState& f) {
  f.c = random(14);
  setcolor(f.c + 1);
  lines_draw();
  lib_two().standard_deviation();
  delay(400);  // its line style (thickness 2) stays for stages B and C
}

void big_rect(FrameState&) { lib_two().big_rect(); }

void dotted_shape(FrameState&) {
  lib_two().dotted_shape();
  setlinestyle(0, 1, 1);
}

void multi_mapping(FrameState&) {
  lib_two().multi_mapping();
  delay(100);
  setlinestyle(0, 1, 1);
}

void low_conc(FrameState&) { lib_two().low_conc(); }

void snow_flakes(FrameState&) { lib_two().snow_flakes(); }

void dot_analysis(FrameState&) {
  setcolor(8);
  lines_draw();
  lib_two().dot_analysis();
}

void number_splash(FrameState&) {
  setcolor(0);
  lines_draw();
  lib_two().number_splash();
  settextstyle(1, 0, 1);
}

void four_trans(FrameState&) {
  setcolor(8);
  lines_draw();
  lib_two().four_trans();
}

void earth_quake(FrameState&) {
  setcolor(0);
  lines_draw();
  lib_two().earth_quake();
  delay(200);
}

void ir_graph(FrameState&) {
  setcolor(0);
  lines_draw();
  lib_two().ir_graph();
}

void atom_draw(FrameState&) { lib_two().atom_draw(); }

// The derivative title, then the integral factor in white.
void integral_factor(FrameState&) {
  setcolor(0);
  lines_draw();
  lib_two().dervative_title();
  setcolor(15);
  lib_two().integral_factor();
  setlinestyle(0, 1, 1);
  delay(500);
}

void xy2_circles(FrameState&) {
  setcolor(0);
  lines_draw();
  lib_two().xy2_circles();
  delay(100);
}

void xy_circles(FrameState&) {
  lib_two().xy_circles();
  delay(100);
  settextstyle(1, 0, 1);
}

void line_globe(FrameState&) {
  lib_two().line_globe();
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_a
