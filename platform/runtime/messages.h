// The program's own lines on standard error ("talvenik: ..."), and the way a
// value a user gave is shown in them: whatever the value holds, a message
// stays one short line that changes nothing on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace talvenik {

// The value in single quotes: control bytes (and bytes that are not UTF-8,
// and UTF-8 control characters) written as \xHH, a long value cut short with
// "...".
std::string quoted(std::string_view value);

// Writes "talvenik: TEXT" and a newline on standard error, unless lines are
// held (below).
void report(std::string_view text);

// While the terminal display covers the terminal, a line written there would
// land on its alternate screen and vanish with it: lines are held from
// hold_reports(true) and written, in order, at hold_reports(false).
void hold_reports(bool hold);

}  // namespace talvenik
