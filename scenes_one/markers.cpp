// The two small markers other scenes place: a triangle and a ten-sided star,
// both outlines in the current colour.
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::draw_triangle(Int cx, Int cy) {
  line(cx + 40, cy + 25, cx + 46, cy + 33);
  line(cx + 46, cy + 33, cx + 34, cy + 33);
  line(cx + 34, cy + 33, cx + 40, cy + 25);
}

void SceneOne::draw_star(Int cz, Int cy) {
  line(cz + 30, cy + 20, cz + 33, cy + 27);
  line(cz + 33, cy + 27, cz + 41, cy + 26);
  line(cz + 41, cy + 26, cz + 34, cy + 34);
  line(cz + 34, cy + 34, cz + 35, cy + 41);
  line(cz + 35, cy + 41, cz + 30, cy + 35);
  line(cz + 30, cy + 35, cz + 24, cy + 41);
  line(cz + 24, cy + 41, cz + 26, cy + 32);
  line(cz + 26, cy + 33, cz + 19, cy + 27);  // starts one pixel below the last end
  line(cz + 19, cy + 27, cz + 27, cy + 28);
  line(cz + 27, cy + 28, cz + 30, cy + 20);
}

}  // namespace talvenik
