// Steps that several stage C entries share.
#pragma once

#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"

namespace talvenik::stage_c {

// The chart axes redrawn in one colour (0 erases them).
inline void axes_in(int colour) {
  setcolor(colour);
  lines_draw();
}

// The caption of the picture effects, at the top of the screen in the
// colour and text style stage B left.
inline void effect_caption(const char* text) {
  moveto(300, 5);
  outtext(text);
}

}  // namespace talvenik::stage_c
