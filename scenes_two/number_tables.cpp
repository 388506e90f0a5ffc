// Number tables: a screen full of random numbers under a row counter, the
// rows of derivatives with their ordinal suffixes, and the integral factors
// with highlight boxes that flash and then pile up.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::number_splash() {
  setusercharsize(1, 4, 1, 4);
  k2 = 0;
  for (j2 = 1; j2 <= 42; j2++) {
    setcolor(j2 + 1);  // rows 15 and 31: colours 16 and 32, black
    moveto(12, 10 * j2);
    itoa(j2, string2, 10); outtext(string2);
  }
  delay(100);
  for (k2 = 1; k2 <= 20; k2++) {
    setcolor(k2 == 15 ? 15 : k2 + 1);  // column 15 white instead of black
    for (j2 = 1; j2 <= 42; j2++) {
      c2 = random(30000);
      moveto(30 * k2, 10 * j2);
      itoa(c2, string2, 10); outtext(string2);
    }
    moveto(30 * k2 + 2, 450);
    itoa(k2, string2, 10); outtext(string2);
  }
  setcolor(YELLOW);
  for (j2 = 1; j2 <= 9; j2++) {
    c1 = random(19) + 1;
    c3 = random(42) + 1;
    rectangle(30 * c1 - 4, 10 * c3 - 2, 30 * c1 + 24, 10 * c3 + 10);
  }
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  delay(100);
}

void SceneTwo::dervative_title() {
  setusercharsize(1, 2, 1, 2);
  setlinestyle(DOTTED_LINE, 1, 1);
  for (j2 = 1; j2 <= 11; j2++) {
    setcolor(j2);
    line(30, 40 * j2 - 10, 580, 40 * j2 - 10);
  }
  for (j2 = 1; j2 <= 10; j2++) {
    setcolor(j2);
    moveto(60, 40 * j2);
    itoa(j2, string2, 10); outtext(string2);
    moveto(100, 40 * j2);
    outtext("Derivative");
  }
  setcolor(1);
  moveto(70, 40);
  outtext("st");
  setcolor(2);
  moveto(70, 80);
  outtext("nd");
  setcolor(3);
  moveto(70, 120);
  outtext("rd");
  for (j2 = 4; j2 <= 9; j2++) {
    setcolor(j2);
    moveto(70, 40 * j2);
    outtext("th");
  }
  setcolor(10);
  moveto(75, 400);  // after the two digits of 10
  outtext("th");
}

void SceneTwo::integral_factor() {
  // Cell (column c, row r): its number at (75c + 100, 40r), its box around it.
  const auto cell_box = [](int c, int r) { rectangle(75 * c + 90, 40 * r, 75 * c + 150, 40 * r + 20); };
  const auto pair = [&] {
    cell_box(c2, c3);
    cell_box(c4, c5);
  };
  const auto new_pair = [&] {
    c3 = random(10) + 1;
    c2 = random(5) + 2;
    c5 = random(10) + 1;
    c4 = random(5) + 2;
    pair();
  };

  c2 = 1;
  moveto(80, 7);
  outtext("Integral Factor");
  for (j2 = 2; j2 <= 6; j2++) {
    moveto(75 * j2 + 110, 7);
    c2 += 1;
    itoa(c2, string2, 10); outtext(string2);
  }
  for (j2 = 1; j2 <= 10; j2++) {
    setcolor(j2);
    for (k2 = 2; k2 <= 6; k2++) {
      moveto(75 * k2 + 100, 40 * j2);
      c2 = 500 - random(1000);
      itoa(c2, string2, 10); outtext(string2);
    }
  }
  setlinestyle(SOLID_LINE, 1, 3);
  for (j2 = 0; j2 <= 9; j2++) {
    setcolor(k2 + 1);  // k2 is 7 after the table: dark grey
    new_pair();
    setcolor(0);
    delay(50);
    pair();
  }
  // Ten pairs a round; only the round's last is erased, ten times over.
  for (j2 = 0; j2 <= 9; j2++) {
    for (k2 = 0; k2 <= 9; k2++) {
      setcolor(k2 + 1);
      new_pair();
    }
    setcolor(0);
    delay(50);
    for (k2 = 0; k2 <= 9; k2++) pair();
  }
}

}  // namespace talvenik
