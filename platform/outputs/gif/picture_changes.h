// The picture as the display shows it, in palette indexes, and the rectangle
// in which two such pictures differ: what the GIF recording, which merges
// quick presents and stores only the pixels that really changed since its
// last frame, writes again. (The displays take the surface's damage.)
#pragma once

#include <optional>

#include "platform/runtime/display.h"
#include "platform/raster/surface.h"

namespace talvenik {

// Every pixel's palette index as shown: colour 0 shows the background colour.
void shown_indexes(const Surface& s, Frame& out);

// The smallest rectangle holding every pixel in which the two differ;
// nothing when they are equal.
std::optional<PictureRect> changed_rect(const Frame& before, const Frame& after);

}  // namespace talvenik
