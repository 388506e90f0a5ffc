// The picture as a PNG file (libpng, linked only where pictures are written).
#pragma once

#include "platform/surface.h"

namespace talvenik {

// Writes the screen as displayed (colour 0 in the background colour) to
// path as an RGB PNG; false when it cannot.
bool write_png(const Surface& s, const char* path);

}  // namespace talvenik
