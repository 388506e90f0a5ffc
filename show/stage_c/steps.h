// Steps that several stage C entries share.
#pragma once

#include "platform/runtime/classic.h"
#include "show/show.h"  // axes_in

namespace talvenik::stage_c {

// The caption of the picture effects, at the top of the screen in the
// colour and text style stage B left.
inline void effect_caption(const char* text) {
  moveto(300, 5);
  outtext(text);
}

}  // namespace talvenik::stage_c
