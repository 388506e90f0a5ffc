// A fresh scene library one on a fresh test machine as a fixture, a seed
// whose draws have a wanted property, and the numbers of a trace line.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/machine.h"
#include "scenes_one/scene_one.h"
#include "scenes_one/trace_helpers.h"

namespace talvenik::testing {

class LibOneTest : public ::testing::Test {
 protected:
  TestMachine tm;
  SceneOne& one = lib_one();

  void SetUp() override { one = SceneOne{}; }

  // Seeds the generator and returns what the routine calls.
  template <class Routine>
  Lines run(unsigned seed, Routine&& routine) {
    srand(seed);
    return trace_of(tm, std::forward<Routine>(routine));
  }
};

// The first seed from 1 up whose draws satisfy pred(Draws&).
template <class Pred>
unsigned seed_where(Pred pred) {
  for (unsigned s = 1;; ++s) {
    Draws d(s);
    if (pred(d)) return s;
  }
}

using Args = std::vector<long>;

// A number as the trace writes it.
inline std::string num(long v) { return std::to_string(v); }

// The integer fields of a trace line after its name: "line 1 2 3 4" -> {1, 2, 3, 4}.
inline Args args(const std::string& line) {
  std::istringstream in(line);
  std::string name;
  in >> name;
  Args out;
  for (long v; in >> v;) out.push_back(v);
  return out;
}

// The arguments of every line that begins with prefix.
inline std::vector<Args> args_of(const Lines& lines, std::string_view prefix) {
  std::vector<Args> out;
  for (const auto& l : matching(lines, prefix)) out.push_back(args(l));
  return out;
}

}  // namespace talvenik::testing
