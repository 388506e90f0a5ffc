// Stage C entries around a panel of scene library one that the table's
// wrapping rows cannot say (a note or a pause of the show's own), and the
// background tint.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "show/show.h"
#include "show/stage.h"
#include "show/stage_c/stage_c.h"
#include "show/stage_c/steps.h"

namespace talvenik::stage_c {

// The blue background stays until the end of the frame.
void diagnostic_message(FrameState&) {
  cleardevice();
  setbkcolor(1);
  CALL_ROUTINE(lib_one, diagnostic_message);
  setcolor(14);
  proc_prec();
  delay(500);
}

void date_func(FrameState&) {
  cleardevice();
  CALL_ROUTINE(lib_one, date_func);
  delay(show::sd + 1400);
}

// Every black pixel shows as one colour 1..15 until the end of the frame.
void background_tint(FrameState& f) {
  f.c = random(15);
  setbkcolor(f.c + 1);
  axes_in(8);
  delay(800);
}

}  // namespace talvenik::stage_c
