#include "scenes_two/scene_two.h"

namespace talvenik {

SceneTwo& lib_two() {
  static SceneTwo two;
  return two;
}

std::span<const NamedRoutine> scene_two_catalogue() {
#define ROW(...) TALVENIK_ROUTINE(lib_two, __VA_ARGS__)
  static constexpr NamedRoutine table[] = {
      // Circle scenes.
      ROW(one_circle),

      // Label, table and fill scenes.

      // Line, dot-stream and bar scenes.

      // Chart, map and trace scenes.

      // Spectrum, wipe and swarm scenes.

      // Overlay and effect scenes.

  };
#undef ROW
  return table;
}

}  // namespace talvenik
