// Number flashes: a matrix of random numbers and numbers that blink up at
// random places, in small triplex type.
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::number_matrix() {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  setusercharsize(1, 3, 1, 3);
  for (k = 1; k <= 14; k++)  // columns
    for (j = 1; j <= 10; j++) {  // rows
      moveto(40 * k, 40 * j);
      c = random(15);
      setcolor(c + 1);
      cx = random(1000);
      itoa(cx, string, 10);
      outtext(string);
    }
  moveto(250, 445);  // the caller's caption goes here
}

void SceneOne::quick_numbers() {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  setusercharsize(1, 3, 1, 3);
  for (j = 1; j <= 49; j++) {
    x2 = random(480);
    y2 = random(380);
    cx = random(1000);
    c = random(16);
    moveto(x2 + 50, y2 + 50);
    setcolor(c);
    itoa(cx, string, 10);
    outtext("*");
    outtext(string);
    delay(40);
    moveto(x2 + 50, y2 + 50);
    setcolor(0);
    outtext("*");
    outtext(string);
  }
}

}  // namespace talvenik
