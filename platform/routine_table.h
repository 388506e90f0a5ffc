// A named routine that takes a few integer arguments: the rows of the scene
// catalogues that --scene and --list read.
#pragma once

#include <array>
#include <span>

namespace talvenik {

struct NamedRoutine {
  const char* name;
  int arity;                                   // integer arguments it takes, 0..4
  void (*run)(const std::array<int, 4>& args); // missing arguments are 0
};

}  // namespace talvenik
