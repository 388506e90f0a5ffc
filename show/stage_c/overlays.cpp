// Stage C entries that draw with one routine of scene library two (the
// overlays and effects over the picture stages A and B left), with the
// axes or style reset around the call and the entry's own pause.
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "show/stage_c/stage_c.h"
#include "show/stage_c/steps.h"

namespace talvenik::stage_c {

void line_blast(FrameState&) {
  lib_two().line_blast();
  setlinestyle(0, 1, 1);
  delay(100);
}

void monte_carlo(FrameState&) {
  lib_two().monte_carlo();
  delay(100);
}

void diag_line(FrameState&) {
  lib_two().diag_line();
  setlinestyle(0, 1, 1);
}

void diagonal_blank(FrameState&) {
  lib_two().diagonal_blank();
  setlinestyle(0, 1, 1);
}

void pop_up(FrameState&) {
  lib_two().pop_up();
  delay(10);
}

void wiggle_star(FrameState&) {
  lib_two().wiggle_star();
  setlinestyle(0, 1, 1);
}

void tear_screen(FrameState&) { lib_two().tear_screen(); }

void pertb_exam(FrameState&) {
  lib_two().pertb_exam();
  delay(200);
}

// The dials over the picture with its axes erased.
void speed_meter(FrameState&) {
  axes_in(0);
  lib_two().speed_meter();
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_c
