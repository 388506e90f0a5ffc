// Factor boards: the Q/N/P board with its blinking crossing cell, and the
// X/Y board whose number travels from one table into the other.
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

// Fills a board's table column by column with random(below), printing each
// number in base `radix` in its cell; the board's columns start at `left`.
// The scratch k, j and cz are the loop's, as the scenes that follow see them.
template <int Columns, int Rows>
void fill_table(SceneOne& one, Int (&table)[Columns][Rows], int left, int below, int radix) {
  for (one.k = 0; one.k < Columns; one.k++) {
    for (one.j = 0; one.j < Rows; one.j++) {
      one.cz = random(below);
      table[one.k][one.j] = one.cz;
      moveto(40 * one.k + left, 20 * one.j + 100);
      itoa(one.cz, one.string, radix); outtext(one.string);
    }
  }
}

}  // namespace

void SceneOne::two_boxes() {
  Int Q[3][14], N[3][14], P[3][14];  // by column, then row
  c = random(5);
  moveto(100, 75);
  setcolor(c + 1);
  outtext("Q Factors");
  setcolor(c + 2);
  moveto(250, 75);
  outtext("N Factors");
  setcolor(c + 3);
  moveto(400, 75);
  outtext("P Factors");
  setcolor(c + 1);
  setusercharsize(1, 3, 1, 3);

  fill_table(*this, Q, 100, 1000, 10);
  setcolor(c + 2);
  fill_table(*this, N, 250, 1000, 10);
  setcolor(c + 3);
  fill_table(*this, P, 400, 1000, 10);

  auto print_cell = [this](Int (&table)[3][14], int left) {
    moveto(40 * k + left, 20 * j + 100);
    itoa(table[k][j], string, 10); outtext(string);
  };
  // A flash of reprinted rows, one random column of each table.
  for (j = 0; j < 10; j++) {
    c = random(15);
    setcolor(c + 1);
    k = random(3);
    print_cell(Q, 100);
    print_cell(N, 250);
    print_cell(P, 400);
    delay(20);
  }

  // A row box across the three tables and a column box over N, in the
  // flash's last colour; rows 12 and 13 are never boxed.
  j = random(12);
  rectangle(90, 20 * j + 95, 510, 20 * j + 115);
  k = random(3);
  rectangle(40 * k + 243, 96, 40 * k + 273, 378);

  for (z = 0; z < 6; z++) {
    setcolor(0);
    delay(60);
    print_cell(N, 250);
    setcolor(15);
    delay(60);
    print_cell(N, 250);
  }
}

void SceneOne::xy_factors() {
  Int X[4][10], Y[4][10];  // by column, then row
  c = random(5);
  moveto(100, 75);
  setcolor(c + 1);
  outtext("X Factors");
  setcolor(c + 2);
  moveto(350, 75);
  outtext("Y Factors");
  setcolor(c + 1);
  setusercharsize(1, 3, 1, 3);

  fill_table(*this, X, 100, 100, 5);
  setcolor(c + 2);
  fill_table(*this, Y, 350, 100, 5);
  delay(100);

  // Three cells of row 3 are highlighted in place.
  setcolor(15);
  moveto(140, 160);
  itoa(X[1][3], string, 5); outtext(string);
  moveto(390, 160);
  itoa(Y[1][3], string, 5); outtext(string);
  moveto(100, 160);
  setcolor(14);
  itoa(X[0][3], string, 5); outtext(string);

  // Y(0, 3) is lifted out of its cell and travels: each step prints it black
  // where it was and yellow where it goes.
  const Int v = Y[0][3];
  auto print_v = [this, v](int colour, int at_x, int at_y) {
    setcolor(colour);
    moveto(at_x, at_y);
    itoa(v, string, 5); outtext(string);
  };
  moveto(350, 160);
  setcolor(0);
  itoa(v, string, 5); outtext(string);

  for (j = 0; j < 40; j += 2) {  // left
    print_v(0, 100 - j, 160);
    print_v(14, 98 - j, 160);
    delay(1);
  }
  print_v(0, 60, 160);
  for (j = 0; j < 150; j += 2) {  // down, without a pause
    print_v(0, 60, 160 + j);
    print_v(14, 60, 162 + j);
  }
  print_v(0, 60, 310);
  for (j = 0; j < 240; j += 3) {  // right
    print_v(0, 60 + j, 309);
    print_v(14, 63 + j, 309);
    delay(1);
  }
  print_v(0, 300, 309);
  for (j = 0; j < 150; j += 2) {  // up
    print_v(0, 303, 309 - j);
    print_v(14, 303, 307 - j);
    delay(1);
  }
  print_v(0, 303, 159);
  // Right into the Y table: the black prints step by 2 and the yellow ones
  // by 4, so yellow copies stay behind; the last one stands at (355, 160).
  for (j = 0; j < 28; j += 2) {
    print_v(0, 303 + j, 160);
    print_v(14, 303 + 2 * j, 160);
    delay(1);
  }
}

}  // namespace talvenik
