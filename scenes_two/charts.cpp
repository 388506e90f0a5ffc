// Charts: sliding level markers, a polar grid, jagged spectrum traces under
// a thick line, and two shadowed scatter panels joined by lines.
#include "scenes_two/scene_two.h"
#include "platform/runtime/classic_steps.h"

namespace talvenik {

namespace {

// med_chart's vertical marker in band j: two lines three pixels apart.
void double_bar(int p, int j) {
  line(p, 40 * j, p, 40 * j + 40);
  line(p + 3, 40 * j, p + 3, 40 * j + 40);
}

}  // namespace

// Eleven markers as (position, speed) pairs in var2: 0..5 vertical, 5..10
// horizontal, so marker 5 (var2[10]) moves in both loops, twice a step.
void SceneTwo::med_chart() {
  for (int m = 0; m <= 10; m++) {
    var2[2 * m] = 0;
    var2[2 * m + 1] = random(10) + 3;
  }
  for (k2 = 0; k2 <= 249; k2++) {
    for (j2 = 0; j2 <= 10; j2 += 2) {
      setcolor(j2 + 1);
      double_bar(var2[j2], j2);
    }
    for (j2 = 10; j2 <= 20; j2 += 2) {
      setcolor(j2 - 9);
      line(40 * (j2 - 10), var2[j2], 40 * (j2 - 10) + 40, var2[j2]);
    }
    delay(5);
    for (j2 = 0; j2 <= 10; j2 += 2) {
      setcolor(0);
      double_bar(var2[j2], j2);
      if (var2[j2] >= 600) var2[j2] = 5;
      var2[j2] += var2[j2 + 1];
    }
    // Only a 60-pixel stretch is erased; marker 5 gets a 20-pixel dash in a
    // random colour instead, so its bars stay as a ladder.
    for (j2 = 10; j2 <= 20; j2 += 2) {
      c4 = 60;
      setcolor(0);
      if (j2 == 10) {
        c1 = random(16);
        setcolor(c1);
        c4 = 20;
      }
      line(40 * (j2 - 10), var2[j2], 40 * (j2 - 10) + c4, var2[j2]);
      if (var2[j2] >= 480) var2[j2] = 0;
      var2[j2] += var2[j2 + 1];
    }
  }
}

void SceneTwo::polar_coord() {
  c2 = random(15);
  setcolor(c2 + 1);
  for (j2 = 1; j2 <= 11; j2++) circle(290, 250, 30 * j2);
  setlinestyle(1, 1, 1);
  line(30, 250, 580, 250);
  line(290, 250, 290, 443);
  setlinestyle(0, 1, 1);
  setviewport(20, 30, 700, 650, 0);  // beyond the screen: refused, the viewport stays whole
  moveto(20, 2);
  outtext("Polar Coordinate Axis");
}

// The spread c4 starts from what the last routine left; the clamp keeps it
// 10..499 before it divides.
void SceneTwo::ir_graph() {
  r2 = random(3) + 1;
  for (j2 = 0; j2 <= r2 - 1; j2++) {
    c1 = random(14);
    setcolor(c1 + 1);
    c6 = 100;
    c1 = random(15);
    setlinestyle(0, 1, 3);
    line(30, r2 + 42, 580, r2 + 42);
    setlinestyle(0, 1, 1);
    for (k2 = 30; k2 <= 579; k2++) {
      c2 = random(5);
      c3 = random(5);
      if (c2 == c3) c4 += 100;
      c4 -= 30;
      if (c4 <= 10) c4 = 10;
      if (c4 >= 500) c4 = 400;
      c5 = rand() % c4;
      line(k2, c6 + 50, k2 + 1, c5 + 50);
      c6 = c5;
    }
  }
}

void SceneTwo::dot_analysis() {
  framed_fill(8, 305, 105, 505, 305, 8, 320, 120);
  framed_fill(15, 300, 100, 500, 300, 1, 320, 120);
  moveto(305, 75);
  outtext("Z Dot X");
  line(315, 110, 315, 285);
  line(315, 285, 485, 285);
  for (j2 = 0; j2 <= 299; j2++) {
    c2 = random(170);
    c3 = random(170);
    c1 = random(15);
    putpixel(c2 + 320, c3 + 110, c1 + 1);
    putpixel(c2 + 321, c3 + 110, c1 + 1);
    putpixel(c2 + 320, c3 + 111, c1 + 1);
    putpixel(c2 + 321, c3 + 111, c1 + 1);
  }
  framed_fill(8, 55, 55, 255, 255, 8, 70, 80);
  framed_fill(15, 50, 50, 250, 250, 4, 70, 80);
  line(60, 60, 60, 240);
  line(60, 240, 240, 240);
  moveto(55, 24);
  outtext("X Dot Y");
  setusercharsize(1, 3, 1, 3);
  for (j2 = 0; j2 <= 69; j2++) {
    c2 = random(170);
    c3 = random(170);
    c1 = random(15);
    moveto(c2 + 70, c3 + 60);
    setcolor(c1 + 1);
    outtext("x");
  }
  for (j2 = 0; j2 <= 4; j2++) {
    c2 = random(150);
    c3 = random(150);
    c1 = random(16);
    setcolor(c1);
    circle(c2 + 80, c3 + 80, 10);
    circle(c2 + 330, c3 + 110, 10);
    line(c2 + 80, c3 + 80, c2 + 330, c3 + 110);
  }
  delay(300);
  settextstyle(1, 0, 1);
}

}  // namespace talvenik
