#include "platform/runtime/classic.h"
#include "shell/shell.h"

namespace talvenik {

namespace {
constexpr const char* kVersionLine = "Version 1.1 for Linux";
}

void title_draw() {
  // Shadow.
  setcolor(8);
  settextstyle(1, 0, 4);
  moveto(62, 102);
  outtext("VELTROSIC GRAPHING PROGRAM");
  settextstyle(1, 0, 1);
  moveto(62, 142);
  outtext(kVersionLine);

  // Front title: one outtext per letter so the position moves on by each
  // letter's width.
  settextstyle(1, 0, 4);
  moveto(60, 100);
  setcolor(2);
  outtext("V");
  setcolor(3);
  outtext("E");
  setcolor(4);
  outtext("L");
  setcolor(14);
  outtext("T");
  setcolor(6);
  outtext("R");
  setcolor(1);
  outtext("O");
  setcolor(5);
  outtext("S");
  setcolor(10);
  outtext("I");
  setcolor(15);
  outtext("C");
  moveto(252, 100);
  setcolor(2);
  outtext("GRAPHING PROGRAM");
  settextstyle(1, 0, 1);
  moveto(60, 140);
  outtext(kVersionLine);

  // The double frame; its band is flooded light grey.
  setcolor(14);
  rectangle(40, 90, 575, 180);
  rectangle(20, 70, 595, 200);
  setfillstyle(1, 7);
  floodfill(70, 71, 14);
}

}  // namespace talvenik
