// Pixel fixtures: small expected pictures written as ASCII art.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/raster/surface.h"

namespace talvenik::testing {

// The w x h block at (x, y) as rows of characters: '.' for colour 0, the hex
// digit of any other colour ('f' white), ' ' for a pixel off the screen.
std::string pixel_art(const Surface& s, int x, int y, int w, int h);

// Compares the block at (x, y) with `art`: rows one per line, the first and
// last blank lines and each row's indentation ignored. On a mismatch the
// message shows both pictures and the differing pixels marked with '#'.
::testing::AssertionResult pixels_match(const Surface& s, int x, int y, std::string_view art);

// The number of pixels of colour c (any colour but 0 when c is -1).
int count_pixels(const Surface& s, int c = -1);

}  // namespace talvenik::testing
