// Golden PNG pictures for whole screens (the one test suite that links the
// PNG unit beside the platform core).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/raster/surface.h"

namespace talvenik::testing {

// Compares the whole screen, as displayed, with tests/pictures/golden/NAME.png.
// The picture is always saved under the build tree (pictures/NAME.png) for
// looking at; on a mismatch NAME.actual.png and NAME.diff.png (differences in
// red) are written there too, never into the source tree. With
// TALVENIK_UPDATE_GOLDEN=1 in the environment the golden is rewritten instead.
::testing::AssertionResult matches_golden(const Surface& s, const std::string& name);

}  // namespace talvenik::testing
