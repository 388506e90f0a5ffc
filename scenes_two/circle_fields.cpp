// Circle fields: a grid of numbered circles whose diagonals drift apart and
// back, and five circles labelled with their own coordinates that wander.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::xy_circles() {
  c1 = random(15);  // not drawn with
  setusercharsize(1, 3, 1, 3);
  for (k2 = 0; k2 <= 29; k2++) var2[k2] = 0;
  // Every circle of the grid with its number j2 + k2; the diagonal j2 + k2
  // is shifted by var2[j2 + k2].
  const auto grid = [&](bool coloured) {
    for (k2 = 1; k2 <= 14; k2++)
      for (j2 = 1; j2 <= 9; j2++) {
        if (coloured) setcolor(j2 + k2);  // the diagonal 16 in black
        const int o = var2[j2 + k2];
        circle(40 * k2 + o, 40 * j2 + o, 20);
        moveto(40 * k2 + o, 40 * j2 + o);
        itoa(j2 + k2, string2, 10); outtext(string2);
      }
  };
  for (c3 = 0; c3 <= 14; c3++) {
    grid(true);
    setcolor(0);
    grid(false);
    for (k2 = 1; k2 <= 23; k2++) var2[k2] += 45 - 3 * k2 - random(20);
  }
}

void SceneTwo::xy2_circles() {
  for (j2 = 0; j2 <= 8; j2 += 2) {
    var2[j2] = random(400) + 50;
    var2[j2 + 1] = random(350) + 50;
  }
  // Circle j2 / 2 at (var2[j2], var2[j2 + 1]) with its "X:" and "Y:" lines.
  const auto labelled = [&](bool coloured) {
    for (j2 = 0; j2 <= 8; j2 += 2) {
      const Int x = var2[j2], y = var2[j2 + 1];
      if (coloured) setcolor((j2 + 2) / 2);
      circle(x, y, 40);
      moveto(x - 25, y - 18);
      outtext("X:");
      itoa(x, string2, 10); outtext(string2);
      moveto(x - 25, y);
      outtext("Y:");
      itoa(y, string2, 10); outtext(string2);
    }
  };
  for (k2 = 0; k2 <= 99; k2++) {
    labelled(true);
    setcolor(0);
    labelled(false);
    for (j2 = 0; j2 <= 8; j2 += 2) {
      var2[j2] += random(12) + j2 / 2 - 5;
      var2[j2 + 1] += random(11) - 5;
    }
  }
}

}  // namespace talvenik
