// Spectra: slanted strokes between two envelopes, a fan of lines to a random
// spectrum, a seismograph trace, and error bars over blacked-out axes.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::four_trans() {
  c1 = random(14);
  setcolor(c1 + 1);
  setlinestyle(1, 1, 3);
  line(30, 240, 580, 240);
  setcolor(c1 + 2);
  setlinestyle(0, 1, 1);
  for (j2 = 30; j2 <= 578; j2 += 4) {
    c2 = rand() % (300 - j2 / 2) + j2 / 3 + 30;
    c3 = 450 - j2 / 3 - rand() % (300 - j2 / 2);
    line(j2, c2, j2 + 2, c3);
  }
}

// c2 is drawn and not used, so the spectrum takes every second draw.
void SceneTwo::four_tran2() {
  c1 = random(14);
  setlinestyle(0, 1, 1);
  c4 = random(250) - 200;
  for (j2 = 30; j2 <= 578; j2 += 4) {
    c2 = rand() % (300 - j2 / 2) + j2 / 3 + 30;
    c3 = c4 - j2 / 3 - rand() % (300 - j2 / 2) + 450;
    setcolor(c1 + 1);
    line(30, 240, j2 + 2, c3);
    setcolor(c1 + 2);
    circle(j2 + 2, c3, 5);
  }
  // j2 is 582 after the loop: the thick line ends at (584, the last c3).
  setcolor(c1 + 3);
  setlinestyle(1, 1, 3);
  line(30, 240, j2 + 2, c3);
  setlinestyle(0, 1, 1);
}

// The amplitude c3 swings by c4 between its resets at 10 and 200, so it
// stays 7..203 and never divides by zero; with c4 = 0 it stays 100.
void SceneTwo::earth_quake() {
  c1 = random(14);
  setcolor(c1 + 1);
  c3 = 100;
  c4 = random(5);
  for (k2 = 30; k2 <= 578; k2 += 2) {
    if (c3 >= 200 || c3 <= 10) {
      c3 = 100;
      c4 = -c4;
    }
    c3 += c4;
    c2 = rand() % c3;  // the spike up
    if (c2 >= 160) circle(k2, 250 - c2, 5);
    line(k2, 250, k2, 250 - c2);
    c2 = rand() % c3;  // the spike down
    line(k2 + 1, 250, k2 + 1, c2 + 250);
    if (c2 >= 160) circle(k2 + 1, c2 + 250, 5);
  }
  setcolor(c1 + 2);
  line(30, 250, 580, 250);
}

void SceneTwo::standard_deviation() {
  c1 = random(14);
  setcolor(0);
  lines_draw();  // the frame lines in black
  setcolor(c1 + 1);
  c3 = 200;
  c4 = 100;
  line(30, 200, 580, 200);
  setlinestyle(1, 1, 1);
  line(30, 100, 580, 100);
  line(30, 300, 580, 300);
  setlinestyle(0, 1, 2);
  for (j2 = 2; j2 <= 19; j2++) {
    const int x = 30 * j2;
    c2 = random(100);
    c5 = 2 * c2 - 100;
    k2 = random(50);
    const int y = 200 + c5;
    circle(x, y, 5);
    setfillstyle(1, c1 + 2);
    floodfill(x, y, c1 + 1);
    line(x, y - k2, x, y + k2);
    line(x - 5, y - k2, x + 5, y - k2);
    line(x - 5, y + k2, x + 5, y + k2);
  }
  setcolor(15);
  moveto(100, 60);
  outtext("Uncertainity Determination");
}

}  // namespace talvenik
