// Selection bars, the variable-fit scanner and the current-axis panel.
#include "platform/runtime/classic_steps.h"
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::selection_bars() {
  // One bank of eight numbered bars 2..9, each filled in its number + 1.
  auto bank = [this](int left) {
    for (j = 2; j < 10; j++) {
      framed_fill(15, left, 40 * j, left + 25, 40 * j + 25, j + 1, left + 15, 40 * j + 7);
      moveto(left + 8, 40 * j);
      itoa(j, string, 10); outtext(string);
      delay(20);
    }
  };
  setcolor(15);
  setlinestyle(0, 1, 3);
  settextstyle(1, 0, 1);
  moveto(50, 35);
  outtext("Input Function");
  moveto(50, 52);
  outtext("Detection");
  bank(50);
  moveto(450, 35);
  outtext("Output Graphic");
  moveto(450, 52);
  outtext("Function");
  bank(470);

  // A boxed arrow points left at one input bar, in that bar's colour.
  cx = random(7) + 2;
  setcolor(cx + 1);
  delay(200);
  rectangle(79, 40 * cx, 117, 40 * cx + 25);
  line(82, 40 * cx + 12, 117, 40 * cx + 12);
  line(82, 40 * cx + 12, 92, 40 * cx + 2);
  line(82, 40 * cx + 12, 92, 40 * cx + 22);

  // A boxed arrow points right at one output bar.
  cy = random(7) + 2;
  setcolor(cy + 1);
  delay(200);
  rectangle(430, 40 * cy, 467, 40 * cy + 25);
  line(432, 40 * cy + 12, 462, 40 * cy + 12);
  line(452, 40 * cy + 2, 462, 40 * cy + 12);
  line(452, 40 * cy + 22, 462, 40 * cy + 12);

  // A red "no" sign over another output bar; the line style stays thick.
  setcolor(4);
  cy = random(7) + 2;
  line(462, 40 * cy, 505, 40 * cy + 27);
  circle(483, 40 * cy + 11, 20);
}

void SceneOne::variable_fit() {
  static constexpr int var2[15] = {135, -127, 923, 213, 968, -1234, 731, 601,
                                   917, 848,  106, 221, 83,  117,   804};
  c = random(14);
  moveto(300, 450);
  cx = random(15);
  outtext("Scanning for Variable Fit");  // in the caller's colour and style

  auto frames = [this] {
    rectangle(k + 90, 90, k + 140, 410);
    rectangle(40, k - 50, 350, k + 10);
  };
  for (k = 200; k < 400; k += 10) {
    setcolor(c + 2);
    frames();
    // The scanned column and row of numbers; the white marks of row cx
    // and column cx are never erased and leave a trail.
    for (j = 0; j < 15; j++) {
      settextstyle(1, 0, 1);
      setusercharsize(1, 3, 1, 3);
      moveto(k + 100, 20 * j + 100);
      itoa(var2[j], string, 10);
      setcolor(c + 1);
      outtext(string);
      setcolor(15);
      moveto(k + 80, 20 * cx + 100);
      outtext("\xDD");
      setcolor(c + 1);
      settextstyle(1, 1, 1);
      setusercharsize(1, 3, 1, 3);
      moveto(20 * j + 40, k - 40);
      itoa(var2[j], string, 10); outtext(string);
    }
    setcolor(15);
    moveto(20 * cx + 40, k - 60);
    outtext("\xDD");

    // Erase the frames and the numbers in black.
    setcolor(c + 1);
    setcolor(0);
    frames();
    for (j = 0; j < 15; j++) {
      settextstyle(1, 0, 1);
      setusercharsize(1, 3, 1, 3);
      moveto(k + 100, 20 * j + 100);
      itoa(var2[j], string, 10); outtext(string);
      settextstyle(1, 1, 1);
      setusercharsize(1, 3, 1, 3);
      delay(2);
      moveto(20 * j + 40, k - 40);
      itoa(var2[j], string, 10); outtext(string);
    }
  }
  // Removes the caption only when the caller's style was this one.
  settextstyle(1, 0, 1);
  moveto(300, 450);
  outtext("Scanning for Variable Fit");

  // A grey star in a yellow disc where the trails cross.
  j = 20 * cx + 45;
  cz = 20 * cx + 100;
  setcolor(7);
  line(j + 0, cz - 20, j + 6, cz - 6);
  line(j + 6, cz - 6, j + 22, cz - 8);
  line(j + 22, cz - 8, j + 8, cz + 8);
  line(j + 8, cz + 8, j + 10, cz + 22);
  line(j + 10, cz + 22, j + 0, cz + 10);
  line(j + 0, cz + 10, j - 12, cz + 22);
  line(j - 12, cz + 22, j - 8, cz + 4);
  line(j - 8, cz + 6, j - 22, cz - 6);  // starts 2 below the last end: a gap
  line(j - 22, cz - 6, j - 6, cz - 4);
  line(j - 6, cz - 4, j + 0, cz - 20);
  circle(j, cz, 25);
  setfillstyle(1, 14);
  floodfill(j, cz, 7);

  setcolor(7);
  moveto(j + 20, cz - 50);
  outtext("Variable Parameter");
  moveto(j + 25, cz - 30);
  outtext("set in X & Y Plane");
}

void SceneOne::curr_axis() {
  setlinestyle(0, 1, 3);
  settextstyle(1, 0, 1);
  setcolor(14);
  moveto(100, 60);
  outtext("Current Axis Parameter Setup");

  setcolor(8);
  setlinestyle(0, 1, 3);
  rectangle(110, 110, 420, 420);
  setfillstyle(1, 8);
  floodfill(120, 120, 8);
  framed_fill(5, 100, 100, 410, 410, 6, 110, 110);
  setcolor(0);
  line(120, 140, 390, 140);
  line(160, 120, 160, 390);

  // Greek row labels; the sigma lands on the phi.
  struct Label {
    const char* text;
    int x, y;
  };
  static constexpr Label labels[] = {
      {"\xE0", 135, 150}, {"\xE1", 135, 180}, {"\xEB", 135, 210}, {"\xE2", 135, 240},
      {"\xE6", 135, 270}, {"\xED", 135, 300}, {"\xE9", 135, 330}, {"\xE4", 135, 300},
      {"X", 200, 115},    {"Y", 270, 115},    {"Z", 340, 115}};
  setcolor(15);
  for (const Label& label : labels) {
    moveto(label.x, label.y);
    outtext(label.text);
  }

  setusercharsize(1, 2, 1, 2);
  setcolor(14);
  settextjustify(2, 2);
  for (const int column_x : {220, 290, 360}) {
    for (j = 0; j < 9; j++) {
      cx = random(1800);
      cy = cx - 1000;
      moveto(column_x, 23 * j + 150);
      itoa(cy, string, 10); outtext(string);
    }
  }
  setlinestyle(0, 1, 1);
  settextjustify(0, 2);
}

}  // namespace talvenik
