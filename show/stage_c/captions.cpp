// Stage C entries that draw with one routine of scene library one (the
// caption boxes, the panels, the particle sprays) with the colour, axes or
// clear around the call and the entry's own pause; and the background tint.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "show/show.h"
#include "show/stage_c/stage_c.h"
#include "show/stage_c/steps.h"

namespace talvenik::stage_c {

// --- caption boxes over the axes redrawn in the box's colour

namespace {

void caption_box(int axes_colour, void (SceneOne::*box)(), unsigned pause) {
  axes_in(axes_colour);
  (lib_one().*box)();
  delay(pause);
}

}  // namespace

void red_message(FrameState&) { caption_box(4, &SceneOne::red_message, 350); }
void blue_message(FrameState&) { caption_box(1, &SceneOne::blue_message, 350); }
void brown_message(FrameState&) { caption_box(6, &SceneOne::brown_message, 350); }
void magenta_message(FrameState&) { caption_box(5, &SceneOne::magenta_message, 400); }

// --- panels on a cleared screen

// The blue background stays until the end of the frame.
void diagnostic_message(FrameState&) {
  cleardevice();
  setbkcolor(1);
  lib_one().diagnostic_message();
  setcolor(14);
  proc_prec();
  delay(500);
}

void date_func(FrameState&) {
  cleardevice();
  lib_one().date_func();
  delay(show::sd + 1400);
}

void curr_axis(FrameState&) {
  cleardevice();
  setbkcolor(0);
  lib_one().curr_axis();
  delay(1000);
}

// --- overlays on the picture

// Every black pixel shows as one colour 1..15 until the end of the frame.
void background_tint(FrameState& f) {
  f.c = random(15);
  setbkcolor(f.c + 1);
  axes_in(8);
  delay(800);
}

// --- particle sprays, which erase all they draw

void spray_circle(FrameState&) { lib_one().spray_circle(); }

void inout_part(FrameState&) { lib_one().inout_part(); }

}  // namespace talvenik::stage_c
