// A show from its start in the current machine, as the program begins one
// after its menu: both scene libraries fresh, the pause as at start-up, the
// surface and the dot counter as the Run screen leaves them, the generator
// seeded. Header-only so the soak, the fuzz target
// and the benchmarks can use it without the test libraries.
#pragma once

#include <cstdint>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"

namespace talvenik::testing {

// Both libraries as at start-up, the stage pause and the dot counter too.
inline void fresh_libraries_and_driver() {
  lib_one() = SceneOne{};
  lib_two() = SceneTwo{};
  show::sd = 300;
  show::i = 0.0;
}

inline void start_show(std::uint32_t seed) {
  fresh_libraries_and_driver();
  set_show_start(machine().surface);
  srand(seed);
}

}  // namespace talvenik::testing
