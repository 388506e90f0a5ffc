// Stage A entries that call a routine of scene library one, with what the
// table sets up before it and the pause after it.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage_a/stage_a.h"

namespace talvenik::stage_a {

void drop_circle(FrameState&) { lib_one().drop_circle(); }

void focal_disp(FrameState& f) {
  // The cross-hair starts at the mean of the frame parameters and the last dot.
  f.cx = (f.x + f.x1 + f.x2) / 3 + 200;
  f.cy = (f.y + f.y1 + f.y2) / 3 + 50;
  lib_one().focal_disp(f.cx, f.cy);
  settextstyle(1, 0, 1);
}

void xy_factors(FrameState&) { lib_one().xy_factors(); }

void xyz_factors(FrameState&) {
  lib_one().xyz_factors();
  delay(50);
}

void two_boxes(FrameState&) {
  lib_one().two_boxes();
  delay(300);
}

void xy_binary(FrameState&) {
  lib_one().xy_binary();
  delay(200);
}

void variable_fit(FrameState&) {
  lib_one().variable_fit();
  delay(100);
}

void color_boxes_number_matrix(FrameState&) {
  setcolor(0);
  lines_draw();  // erases the frame's axes
  lib_one().color_boxes();
  lib_one().number_matrix();
}

void abs_straight(FrameState&) {
  setcolor(7);  // the routine's fills stop at light grey
  lines_draw();
  lib_one().abs_straight();
  delay(200);
}

void abs_circles(FrameState&) {
  setcolor(7);  // the routine's fills stop at light grey
  lines_draw();
  lib_one().abs_circles();
  delay(300);
}

void high_conc(FrameState&) {
  lib_one().high_conc();
  delay(200);
}

void three_factors(FrameState&) { lib_one().three_factors(); }

}  // namespace talvenik::stage_a
