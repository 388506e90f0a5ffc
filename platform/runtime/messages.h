// The program's own lines on standard error ("talvenik: ..."), and the way a
// value a user gave is shown in them: whatever the value holds, a message
// stays one short line that changes nothing on the terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace talvenik {

// The value in single quotes: control bytes (and bytes that are not UTF-8,
// and UTF-8 control characters) written as \xHH, a long value cut short with
// "...".
std::string quoted(std::string_view value);
// The same without the quotes and cut at longest characters, for a line of
// someone else's in one of ours.
std::string escaped(std::string_view value, std::size_t longest = 60);

// Writes "talvenik: TEXT" and a newline on standard error, unless lines are
// held (below).
void report(std::string_view text);

// While the terminal display covers the terminal, a line written there would
// land on its alternate screen and vanish with it: lines are held from
// hold_reports(true) and written, in order, at hold_reports(false).
void hold_reports(bool hold);

// Writes the lines held so far at once, by write(2) alone, so that a signal
// handler that has put the terminal back can show them before the program
// ends (a crash, or an ending that cannot wait); the lines stay held after.
void write_held_reports();

// While one lives, what is written on standard error (a library's own
// lines: SDL's, Xlib's) goes to a scratch file instead; lines() gives them,
// for a message of ours where they say what a user needs. Standard error is
// put back when it ends.
class CaughtStderr {
 public:
  CaughtStderr();
  ~CaughtStderr();
  CaughtStderr(const CaughtStderr&) = delete;
  CaughtStderr& operator=(const CaughtStderr&) = delete;

  // The first few lines written, escaped and without their newlines.
  std::vector<std::string> lines() const;

 private:
  int saved_ = -1;  // the real standard error
  std::FILE* scratch_ = nullptr;
};

}  // namespace talvenik
