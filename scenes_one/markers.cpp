// The two small markers other scenes place: a triangle and a ten-sided star,
// both outlines in the current colour.
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::draw_triangle(Int at_x, Int at_y) {
  line(at_x + 40, at_y + 25, at_x + 46, at_y + 33);
  line(at_x + 46, at_y + 33, at_x + 34, at_y + 33);
  line(at_x + 34, at_y + 33, at_x + 40, at_y + 25);
}

void SceneOne::draw_star(Int at_x, Int at_y) {
  line(at_x + 30, at_y + 20, at_x + 33, at_y + 27);
  line(at_x + 33, at_y + 27, at_x + 41, at_y + 26);
  line(at_x + 41, at_y + 26, at_x + 34, at_y + 34);
  line(at_x + 34, at_y + 34, at_x + 35, at_y + 41);
  line(at_x + 35, at_y + 41, at_x + 30, at_y + 35);
  line(at_x + 30, at_y + 35, at_x + 24, at_y + 41);
  line(at_x + 24, at_y + 41, at_x + 26, at_y + 32);
  line(at_x + 26, at_y + 33, at_x + 19, at_y + 27);  // starts one pixel below the last end
  line(at_x + 19, at_y + 27, at_x + 27, at_y + 28);
  line(at_x + 27, at_y + 28, at_x + 30, at_y + 20);
}

}  // namespace talvenik
