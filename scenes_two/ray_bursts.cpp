// Line bursts: thousands of random lines under a caption, a column of arcs
// and flashing rings like a globe, and a star of thick rays that wiggle.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::line_blast() {
  moveto(100, 450);
  outtext("Seeking Normalized Coorelation");
  c6 = 5000;  // lines to draw
  c5 = random(6);
  switch (c5) {
    case 0: break;  // the caller's line style
    case 1: setlinestyle(CENTER_LINE, 1, 3); c6 = 1000; break;
    case 2: setlinestyle(DOTTED_LINE, 1, 1); break;
    case 3: setlinestyle(DASHED_LINE, 1, 1); break;
    case 4: setlinestyle(SOLID_LINE, 1, 3); c6 = 1000; break;
    case 5: setlinestyle(USERBIT_LINE, 1, 3); c6 = 2000; break;
  }
  for (j2 = 0; j2 <= c6 - 1; j2++) {
    c2 = random(550) + 10;
    c3 = random(440) + 10;
    c4 = random(580) + 10;
    c5 = random(441) + 10;
    c1 = random(16);
    setcolor(c1);
    line(c2, c3, c4, c5);
  }
  setcolor(0);
  moveto(100, 450);
  outtext("Seeking Normalized Coorelation");
  setcolor(WHITE);
  moveto(100, 450);
  outtext("Correlation Not Found: Memory Overload");
}

void SceneTwo::line_globe() {
  c1 = random(14);
  setcolor(c1 + 1);
  c2 = random(300) + 100;  // x of the column
  c5 = random(100);
  for (k2 = 0; k2 <= 1; k2++) {
    c3 = random(40) + 40;
    for (j2 = 20; j2 <= 108; j2 += 2) ellipse(c2, 4 * j2, -c5, c5 + 180, c3, c3);
  }
  c3 = random(20) + 20;
  for (k2 = 0; k2 <= 2; k2++) {
    c3 -= 5 * k2;  // c3, c3 - 5, c3 - 15
    for (j2 = 20; j2 <= 108; j2 += 2) {
      c4 = random(15);
      setcolor(c4 + 1);
      ellipse(c2, 4 * j2, 0, 360, c3, c3);
      delay(10);
      setcolor(c1 + 1);
      ellipse(c2, 4 * j2, 0, 360, c3, c3);
    }
  }
}

void SceneTwo::wiggle_star() {
  c2 = random(400) + 100;
  c3 = random(300) + 100;  // (c2, c3) is the centre
  c4 = random(5);
  r2 = random(25) + 3;
  setlinestyle(c4, 1, 3);
  c1 = random(15);
  setcolor(c1 + 1);
  // Ray end j2 / 2 at (var2[j2], var2[j2 + 1]), for even j2 below r2.
  for (j2 = 0; j2 < r2; j2 += 2) {
    var2[j2] = random(550) + 30;
    var2[j2 + 1] = random(440) + 30;
  }
  const auto ray = [&] { line(c2, c3, var2[j2], var2[j2 + 1]); };
  for (k2 = 0; k2 <= 49; k2++) {
    setcolor(c1 + 1);
    for (j2 = 0; j2 < r2; j2 += 2) ray();
    delay(20);
    setcolor(0);
    for (j2 = 0; j2 < r2; j2 += 2) {
      ray();
      var2[j2] += random(10) - 5;
      var2[j2 + 1] += random(10) - 5;
      ray();  // in black at its new end as well
    }
  }
}

}  // namespace talvenik
