// Golden traces: the trace a routine or stage entry makes with fixed seeds,
// written once, read against what it should draw, and compared on every run
// (tests/README.md).
//
// The goldens live in the source tree under tests/catalogues/golden/: the
// whole text as NAME.trace, or, for a trace longer than kTextLimit, its
// exact fingerprint as NAME.fingerprint (fingerprint() below). A mismatch
// leaves the whole actual trace as NAME.actual (and for a whole text
// NAME.diff) under the build tree (golden-out/) and puts the first differing
// lines in the failure message. With TALVENIK_UPDATE_GOLDEN=1 in the
// environment the goldens are written instead (`make golden`): the only time
// a test writes into the source tree. With TALVENIK_KEEP_TRACES=1 every run
// leaves its NAME.actual, to diff two builds' traces in full.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace talvenik::testing {

inline constexpr std::size_t kTextLimit = 256 * 1024;

// A long trace in a few reviewable lines: its line count, byte count, CRC-64
// of the whole text, first and last lines, and the count of lines of each
// call name ("#" for comments), by name.
std::string fingerprint(const std::string& trace);

::testing::AssertionResult matches_golden_trace(const std::string& name, const std::string& actual);

// The differing middle of two texts as a unified-style hunk: the lines
// both share around it as context, then "-" lines of `expected` and "+"
// lines of `actual`, each side cut after max_lines.
std::string line_diff(const std::string& expected, const std::string& actual, std::size_t max_lines = 40);

}  // namespace talvenik::testing
