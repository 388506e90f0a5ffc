// Circle scenes: rings and circles that slide, sweep and orbit, and guide
// lines fanning out from two random points. A = (x + 30, y + 40) and
// B = (x2 + 400, y2 + 50) are the ends of a routine's guide line.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::one_circle(Int x, Int y, Int x2, Int y2) {
  c1 = random(14);
  setcolor(c1 + 1);
  line(x + 30, y + 40, x2 + 400, y2 + 50);
  c6 = random(50);
  for (k2 = -1; k2 <= 2; k2++) {
    c2 = x + x2 - 100;
    c3 = y + y2;
    for (j2 = 1; j2 <= 29; j2++) {
      circle(c2 / 2 + 200, c3 / 2 + 40, c6 + 50);
      delay(2);
      setcolor(0);
      circle(c2 / 2 + 200, c3 / 2 + 40, c6 + 50);
      c2 += j2;
      c3 += 5 * k2;
      setcolor(c1 + 2);
      circle(c2 / 2 + 200, c3 / 2 + 40, c6 + 50);
    }
  }
}

}  // namespace talvenik
