// What --list shows and --scene runs: the three stage tables and the scene
// libraries' routines.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "platform/raster/routine_table.h"

namespace talvenik {

struct SceneLibrary {
  const char* title;
  std::span<const NamedRoutine> routines;
};

std::span<const SceneLibrary> scene_libraries();

// The routine of that name in any library, or nullptr.
const NamedRoutine* find_scene(std::string_view name);

// The --list text: every stage entry by number and name, then every routine
// with the arguments it takes; a row's gallery note ends its line after " -- ".
void print_list(std::FILE* out);

}  // namespace talvenik
