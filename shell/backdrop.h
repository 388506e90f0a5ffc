// The fixed test picture that --backdrop puts on the screen before a scene
// routine, so that an effect, which reads, moves or wipes what it finds,
// has something to work on.
#pragma once

#include "platform/raster/surface.h"

namespace talvenik {

// Squares of 40 x 40 pixels in the fifteen colours (no black), each framed
// by a black line, under two white diagonals and two white circles: every
// pixel's place shows, so a copied, dropped or wiped part stands out.
Frame backdrop_picture();

}  // namespace talvenik
