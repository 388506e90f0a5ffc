// Golden traces: the trace a routine or stage entry makes with fixed seeds,
// written once, read against its steps, and compared on every run.
//
// The goldens live in the source tree under tests/catalogues/golden/NAME.trace
// (NAME.trace.xz when larger than kPlainLimit). A mismatch leaves
// NAME.actual and NAME.diff under the build tree (golden-out/) and puts the
// first differing lines in the failure message. With TALVENIK_UPDATE_GOLDEN=1
// in the environment the goldens are written instead (`make golden`): the
// only time a test writes into the source tree.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace talvenik::testing {

inline constexpr std::size_t kPlainLimit = 64 * 1024;

::testing::AssertionResult matches_golden_trace(const std::string& name, const std::string& actual);

// The differing middle of two texts as a unified-style hunk: the lines
// both share around it as context, then "-" lines of `expected` and "+"
// lines of `actual`, each side cut after max_lines.
std::string line_diff(const std::string& expected, const std::string& actual, std::size_t max_lines = 40);

}  // namespace talvenik::testing
