// Factor tables: three titled 3 x 14 tables of random numbers with flashing
// cells and marker boxes, and the binary access table with its stars.
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

// One table of numbers per title; column 0..2, row 0..13.
using Table = int[3][14];

// Table t (0..2) lies 150 pixels right of the one before it.
int cell_x(int t, int column) { return 40 * column + 100 + 150 * t; }
int cell_y(int row) { return 20 * row + 100; }

void table_titles(int c, const char* first, const char* second, const char* third) {
  moveto(100, 75);
  setcolor(c + 1);
  outtext(first);
  setcolor(c + 2);
  moveto(250, 75);
  outtext(second);
  setcolor(c + 3);
  moveto(400, 75);
  outtext(third);
}

void print_cell(char* string, int t, int column, int row, int value, int radix) {
  moveto(cell_x(t, column), cell_y(row));
  itoa(value, string, radix);
  outtext(string);
}

// The three tables in colours c + 1, c + 2, c + 3, column by column: each
// cell drawn from random(range), stored and printed in the radix. The loop
// counters and the value are the caller's variables and keep their last.
void fill_tables(Table (&tables)[3], int c, int range, int radix, char* string, Int& k, Int& j, Int& value) {
  setcolor(c + 1);
  setusercharsize(1, 3, 1, 3);
  for (int t = 0; t < 3; t++) {
    if (t > 0) setcolor(c + 1 + t);
    for (k = 0; k <= 2; k++)
      for (j = 0; j <= 13; j++) {
        value = random(range);
        tables[t][k][j] = value;
        print_cell(string, t, k, j, value, radix);
      }
  }
}

// The box around one cell in each of the three tables.
void cell_boxes(int column, int row, int height) {
  for (int t = 0; t < 3; t++)
    rectangle(cell_x(t, column) - 5, cell_y(row), cell_x(t, column) + 25, cell_y(row) + height);
}

}  // namespace

void SceneOne::three_factors() {
  // Its pick, column and row are its own; of the scratch it uses j and string.
  Int pick, column, pick_row, value;
  Table tables[3];  // the alpha, beta and delta numbers

  pick = random(5);
  table_titles(pick, "\xE0 Factors", "\xE1 Factors", "\xEB Factors");
  fill_tables(tables, pick, 1000, 10, string, column, j, value);

  // Random cells of the first ten rows flash in new colours with the numbers they show.
  for (j = 0; j <= 9; j++) {
    pick = random(15);
    setcolor(pick + 1);
    column = random(3);
    for (int t = 0; t < 3; t++) print_cell(string, t, column, j, tables[t][column][j], 10);
    delay(20);
  }
  for (j = 0; j <= 12; j += 2) {  // in the colour the last flash left
    column = random(3);
    cell_boxes(column, j, 12);
  }

  j = random(14);
  pick_row = random(14);
  for (column = 0; column <= 2; column++) {
    setcolor(WHITE);
    cell_boxes(column, j, 12);
    setcolor(YELLOW);
    cell_boxes(2 - column, pick_row, 12);
    delay(300);
    setcolor(0);
    cell_boxes(column, j, 12);
    cell_boxes(2 - column, pick_row, 12);
  }
  setcolor(15);
  cell_boxes(2, j, 12);
  setcolor(14);
  cell_boxes(0, pick_row, 12);
}

void SceneOne::xyz_factors() {
  Table tables[3];  // X, Y and Z

  c = random(5);
  table_titles(c, "X Factors", "Y Factors", "Z Factors");
  fill_tables(tables, c, 100, 5, string, k, j, cz);  // in base 5
  delay(100);

  // Two random cells reprinted, white then yellow (rows 0..12, columns 0..2).
  for (const int colour : {15, 14}) {
    cx = random(13);
    cy = random(3);
    setcolor(colour);
    for (int t = 0; t < 3; t++) print_cell(string, t, cy, cx, tables[t][cy][cx], 5);
  }

  cx = random(13);
  cy = random(3);
  setcolor(BROWN);
  cell_boxes(cy, cx, 15);

  // A cyan box walks down seven rows from row 0..4 and stays on the eighth.
  cx = random(5);
  cy = random(3);
  for (j = 0; j <= 6; j++) {
    setcolor(CYAN);
    cell_boxes(cy, cx, 15);
    delay(50);
    setcolor(0);
    cell_boxes(cy, cx, 15);
    cx += 1;
  }
  setcolor(3);
  cell_boxes(cy, cx, 15);
}

void SceneOne::xy_binary() {
  cy = random(200);
  c = random(13);
  setcolor(c + 1);
  settextstyle(TRIPLEX_FONT, VERT_DIR, 1);
  setusercharsize(1, 3, 1, 3);
  for (j = 2; j <= 18; j++) {
    rectangle(30 * j, cy + 50, 30 * (j + 1), cy + 200);
    moveto(31 * j, cy + 15);
    itoa(j - 1, string, 2);
    outtext(string);
  }

  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  moveto(60, cy - 20);
  setcolor(c + 3);
  outtext("Outstanding XY Binary Access Table");

  setcolor(c + 2);
  for (j = 80; j <= 560; j += 20) {
    cz = random(150) + cy;
    draw_star(j - 30, cz + 20);  // the star's tip at (j, cz + 40)
    setfillstyle(SOLID_FILL, c + 3);
    floodfill(j, cz + 48, c + 2);
    delay(20);
  }
}

}  // namespace talvenik
