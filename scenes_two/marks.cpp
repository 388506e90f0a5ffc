// Marks and counts: a matrix of even numbers, charge symbols, random walks
// from the centre, and a framed counter with lines to random circles.
#include "scenes_two/scene_two.h"
#include "platform/runtime/classic_steps.h"

namespace talvenik {

void SceneTwo::isolinear_matrix() {
  settextstyle(1, 0, 1);
  setusercharsize(1, 3, 1, 3);
  c1 = random(14);
  setcolor(c1 + 2);
  for (k2 = 1; k2 <= 14; k2++)
    for (j2 = 1; j2 <= 10; j2++) {
      moveto(40 * k2, 40 * j2);
      c2 = 2 * (k2 + j2);
      print_number(string2, c2);
    }
  moveto(250, 445);
  settextstyle(1, 0, 1);
  outtext("Isolinear Matrix Determination");
}

void SceneTwo::point_polarity() {
  setlinestyle(0, 1, 2);
  for (j2 = 0; j2 <= 19; j2++) {
    c1 = random(15);
    setcolor(c1 + 1);
    c2 = random(550);  // plus
    c3 = random(410);
    circle(c2 + 30, c3 + 30, 8);
    line(c2 + 25, c3 + 30, c2 + 34, c3 + 30);
    line(c2 + 30, c3 + 25, c2 + 30, c3 + 35);
    c2 = random(550);  // minus
    c3 = random(410);
    circle(c2 + 30, c3 + 30, 8);
    line(c2 + 25, c3 + 30, c2 + 34, c3 + 30);
  }
  moveto(40, 20);
  outtext("Point Polarity");
}

// The last walk is in colour 16, which shows as black.
void SceneTwo::center_squiqqle() {
  for (j2 = 2; j2 <= 15; j2++) {
    setcolor(j2 + 1);
    c4 = 320;
    c5 = 250;
    for (k2 = 0; k2 <= 99; k2++) {
      c2 = random(61);
      c3 = random(61);
      line(c4, c5, c4 + c2 - 30, c5 + c3 - 30);
      c4 += c2 - 30;
      c5 += c3 - 30;
    }
    line(c4, c5, 320, 250);
  }
}

// Counts from c2 (0..899) up by two while below c2 + 100, each count in
// colour j2, so the colours run through all sixteen.
void SceneTwo::counter_lines(Int x2, Int y2) {
  settextstyle(1, 0, 1);
  setusercharsize(1, 1, 1, 1);
  c1 = random(14);
  setcolor(c1 + 2);
  rectangle(x2 - 10, y2, x2 + 70, y2 + 40);
  c4 = random(580);
  c2 = random(900);
  for (j2 = c2; j2 < c2 + 100; j2 += 2) {
    setcolor(j2);
    c5 = random(560) + 30;
    c3 = random(420) + 30;
    circle(c5, c3, 5);
    line(c4, y2 - 10, c5, c3);
    moveto(x2, y2);
    print_number(string2, j2);
    delay(3);
    setcolor(0);
    moveto(x2, y2);
    outtext(string2);
  }
}

}  // namespace talvenik
