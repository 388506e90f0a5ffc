// The picture as the display shows it, in palette indexes, and the rectangle
// in which two such pictures differ: what an output that keeps the last
// picture it showed (the saver window, the GIF recording) sends again.
#pragma once

#include <optional>

#include "platform/display.h"
#include "platform/surface.h"

namespace talvenik {

// Every pixel's palette index as shown: colour 0 shows the background colour.
void shown_indexes(const Surface& s, Frame& out);

// The smallest rectangle holding every pixel in which the two differ;
// nothing when they are equal.
std::optional<PictureRect> changed_rect(const Frame& before, const Frame& after);

}  // namespace talvenik
