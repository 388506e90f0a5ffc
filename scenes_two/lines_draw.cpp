/*
 * Draws the chart's two axes and their ticks in the current colour.
 */
#include "scenes_two/scene_two.h"

namespace talvenik {

void lines_draw() {
  // The library's shared counter, left at 19 on return.
  Int& j2 = lib_two().j2;
  line(30, 30, 30, 441);
  line(30, 441, 580, 441);
  for (j2 = 1; j2 <= 13; j2++) line(25, 441 - 30 * j2, 35, 441 - 30 * j2);
  for (j2 = 1; j2 <= 18; j2++) line(30 * j2 + 30, 436, 30 * j2 + 30, 446);
}

}  // namespace talvenik
