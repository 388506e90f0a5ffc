// Reading a call trace in the scene tests: counting, finding and picking out
// lines. A prefix includes the blank after the name where it matters:
// "line " counts the line calls and not linerel.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenes_one/scene_one.h"
#include "support/test_machine.h"

namespace talvenik::testing {

using Lines = std::vector<std::string>;

inline bool begins_with(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// How many lines begin with prefix.
inline int count_prefix(const Lines& lines, std::string_view prefix) {
  int n = 0;
  for (const auto& l : lines) n += begins_with(l, prefix);
  return n;
}

// The lines that begin with prefix, in order.
inline Lines matching(const Lines& lines, std::string_view prefix) {
  Lines out;
  for (const auto& l : lines)
    if (begins_with(l, prefix)) out.push_back(l);
  return out;
}

inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

// The index of the first line at or after `from` that begins with prefix,
// or npos.
inline std::size_t find_line(const Lines& lines, std::string_view prefix, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (begins_with(lines[i], prefix)) return i;
  return npos;
}

// The texts of the outtext calls in order, as the trace quotes them (bytes
// outside printable ASCII as \xhh), without the quotes.
inline Lines texts(const Lines& lines) {
  Lines out;
  for (const auto& l : matching(lines, "outtext \""))
    out.push_back(l.substr(9, l.size() - 10));
  return out;
}

// The trace of what `routine` calls, and nothing from before it.
template <class Routine>
Lines trace_of(TestMachine& tm, Routine&& routine) {
  tm.take_lines();
  std::forward<Routine>(routine)();
  return tm.take_lines();
}

// The draws random(n) makes after srand(seed), one per call, to say which
// values a routine's draws must have had (or to pick a seed that gives one).
class Draws {
 public:
  explicit Draws(unsigned seed) { g_.seed(seed); }
  int operator()(int n) { return g_.next() % n; }
  void skip(int count) {
    for (int i = 0; i < count; ++i) g_.next();
  }

 private:
  Generator g_;
};

}  // namespace talvenik::testing
