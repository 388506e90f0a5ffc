// Pixel fixtures: small expected pictures written as ASCII art, and golden
// PNG pictures for whole screens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/surface.h"

namespace talvenik::testing {

// The w x h block at (x, y) as rows of characters: '.' for colour 0, the hex
// digit of any other colour ('f' white), ' ' for a pixel off the screen.
std::string pixel_art(const Surface& s, int x, int y, int w, int h);

// Compares the block at (x, y) with `art`: rows one per line, the first and
// last blank lines and each row's indentation ignored. On a mismatch the
// message shows both pictures and the differing pixels marked with '#'.
::testing::AssertionResult pixels_match(const Surface& s, int x, int y, std::string_view art);

// Compares the whole screen, as displayed, with tests/surface/golden/NAME.png.
// The picture is always saved under the build tree (pictures/NAME.png) for
// looking at; on a mismatch NAME.actual.png and NAME.diff.png (differences in
// red) are written there too, never into the source tree. With
// TALVENIK_UPDATE_GOLDEN=1 in the environment the golden is rewritten instead.
::testing::AssertionResult matches_golden(const Surface& s, const std::string& name);

// The number of pixels of colour c (any colour but 0 when c is -1).
int count_pixels(const Surface& s, int c = -1);

}  // namespace talvenik::testing
