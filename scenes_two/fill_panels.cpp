// Fill scenes: hatched concentration patches, the chart frame flooded strip
// by strip, a solid panel of numbers with its shadow and a dotted data
// window.
#include "platform/runtime/classic_steps.h"
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::low_conc() {
  int var[10];  // the five corners of one patch
  c1 = random(13);
  setcolor(c1 + 1);
  for (j2 = 0; j2 <= 9; j2++) {
    c2 = random(500);
    c3 = random(350);
    c4 = random(50);
    c5 = random(50);
    c6 = random(50);
    var[0] = c2 - c4 + 50; var[1] = c3 - c5 + 80;
    var[2] = c2 - 10;      var[3] = c3 - 30;
    var[4] = c2 + c5 + 80; var[5] = c3 - c6 + 80;
    var[6] = c2 + c4 + 60; var[7] = c3 + c6 + 80;
    var[8] = c2 + 85;      var[9] = c3 + c5 + 80;
    setfillstyle(HATCH_FILL, c1 + 2);
    fillpoly(5, var);
  }
  setcolor(c1 + 3);
  moveto(40, 4);
  outtext("Mapping Low Concentration Areas");
}

void SceneTwo::big_rect() {
  setcolor(DARKGRAY);
  rectangle(30, 30, 580, 441);
  setfillstyle(LTSLASH_FILL, 8);
  floodfill(150, 150, 8);
  // Each fill colours the strip between two slashes around its seed.
  for (j2 = 2; j2 <= 41; j2++) {
    c2 = random(500);
    setfillstyle(SOLID_FILL, j2);
    floodfill(c2 + 32, 200, 8);
  }
  // Patterns 12 to 15 are refused: those fills keep pattern 11 in colour 12.
  for (j2 = 2; j2 <= 16; j2++) {
    c2 = random(500);
    setfillstyle(j2 - 1, j2);
    floodfill(c2 + 32, 300, 8);
  }
}

void SceneTwo::D4_parameter() {
  c2 = random(200);
  c3 = random(100);
  c1 = random(15);
  setcolor(DARKGRAY);
  rectangle(c2 + 40, c3 + 40, c2 + 180, c3 + 310);
  setfillstyle(SOLID_FILL, 8);
  floodfill(c2 + 90, c3 + 50, 8);
  framed_fill(c1 + 1, c2 + 30, c3 + 30, c2 + 170, c3 + 300, c1 + 1, c2 + 90, c3 + 40);
  setusercharsize(1, 3, 1, 3);
  setcolor(0);
  for (k2 = 1; k2 <= 4; k2++)
    for (j2 = 1; j2 <= 13; j2++) {
      moveto(30 * k2 + c2 + 20, 20 * j2 + c3 + 20);
      c6 = random(1000);
      itoa(c6, string2, 10); outtext(string2);
    }
  setcolor(c1 + 1);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  moveto(c2 + 30, c3);
  outtext("4-D Parameter Set");
}

void SceneTwo::rel_data() {
  c2 = random(300);
  c3 = random(200);
  c1 = random(14);
  setcolor(c1 + 1);
  rectangle(c2 + 40, 30, c2 + c3 + 75, 441);
  setfillstyle(WIDE_DOT_FILL, c1 + 2);
  floodfill(c2 + 50, 50, c1 + 1);
  moveto(c2 + c3 + 80, 75);
  outtext("Data Window");
  moveto(c2 + c3 + 80, 55);
  outtext("Relevant");
}

}  // namespace talvenik
