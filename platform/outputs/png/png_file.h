// The picture as a PNG file (libpng, linked only where pictures are written).
#pragma once

#include "platform/raster/surface.h"

namespace talvenik {

// Writes the screen as displayed (colour 0 in the background colour) to
// path as an RGB PNG, whole or not at all (see OutputMode::Whole); false,
// after one line on standard error naming `what` and the reason, when it
// cannot.
bool write_png(const Surface& s, const char* path, const char* what = "--screenshot");

}  // namespace talvenik
