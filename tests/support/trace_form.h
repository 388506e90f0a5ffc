// The form of a --trace file (docs/trace.md), not what it should say: each
// line a known call with the right fields, outtext's string quoted and
// escaped as the format writes it, comments, a newline after every line.
// Every trace a test reads goes through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvenik::testing {

// What is wrong with one line (without its newline); empty when it is well formed.
std::string trace_line_fault(std::string_view line);

// "line N: FAULT: LINE" for the first `limit` bad lines of a whole trace
// file, then "... and M more"; empty when the whole text is well formed.
std::vector<std::string> trace_form_faults(std::string_view text, std::size_t limit = 20);

}  // namespace talvenik::testing
