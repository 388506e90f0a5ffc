// Label scenes: a guide line from (x + 30, y + 40) to (x2 + 400, y2 + 50),
// then random boxes with their labels, a shrinking box between two labels
// that cycle through the colours, or scattered letter labels. The text is
// in the caller's text style.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::max_min(Int x, Int y, Int x2, Int y2) {
  c1 = random(15);
  setcolor(c1 + 1);
  line(x + 30, y + 40, x2 + 400, y2 + 50);
  for (j2 = 3; j2 <= 7; j2++) {
    setcolor(j2);
    c2 = random(540);
    c3 = random(400);
    c4 = random(540);
    c5 = random(400);
    moveto(c2 + 30, c3 + 30);
    outtext("+ Average");
    moveto(c4 + 20, c5 + 20);
    outtext("+ Maximum");
    moveto(c2 + 30, c5 + 50);
    outtext("+ Minimum");
    rectangle(c2 + 30, c3 + 30, c4 + 20, c5 + 20);
    delay(50);
  }
}

void SceneTwo::znq_factor(Int x, Int y, Int x1, Int y1, Int x2, Int y2) {
  c1 = random(15);
  setcolor(c1 + 1);
  line(x + 30, y + 40, x2 + 400, y2 + 50);
  const auto box = [&] { rectangle(x2 + j2 + 30, y2 + 2 * j2 + 60, x1 + 30 - j2, y1 - 2 * j2 + 70); };
  for (j2 = 3; j2 <= 27; j2++) {
    setcolor(j2);  // 16 and up show as their low four bits; the last, 27, as 11
    moveto(x2 + 30, y2 + 60);
    outtext("Z Factor");
    moveto(x1 + 30, y1 + 60);
    outtext("N Value");
    moveto(x + 20, y + 70);
    outtext("Q Point");
    box();
    delay(20);
    setcolor(0);
    box();
  }
}

void SceneTwo::abc_labels(Int x, Int y, Int x2, Int y2) {
  char array[6] = "ABCDE";
  c1 = random(15);
  setcolor(c1 + 1);
  line(x + 30, y + 40, x2 + 400, y2 + 50);
  for (k2 = 0; k2 <= 4; k2++) {
    setcolor(k2 + 1);
    for (j2 = 0; j2 <= 4; j2++) {
      const int px = random(480);
      const int py = random(380);
      moveto(px + 30, py + 30);
      outtext("+");
      outtext(array + j2);  // "ABCDE" from letter j2 on, after the "+"
    }
  }
}

}  // namespace talvenik
