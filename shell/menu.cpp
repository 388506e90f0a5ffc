/*
 * Draws the menu, lets the arrow keys move a frame over its rows and acts on RETURN. The
 * information and speed choices lead back to a newly drawn menu, the run choice draws its own
 * screen and then returns to the caller, and the exit choice ends the program.
 */
#include "platform/runtime/classic.h"
#include "shell/shell.h"
#include "show/show.h"

namespace talvenik {

// Rows are 25 pixels apart: b = 2 spans y 278 to 302, b = 5 spans 353 to 377.
void draw_rect(int b) { rectangle(190, 25 * b + 228, 460, 25 * b + 252); }

void display_menu() {
  Int b;
  char key;

  settextstyle(1, 0, 3);
  setcolor(14);
  moveto(200, 275);
  outtext("Program Information");
  moveto(200, 300);
  outtext("Set Program Speed");
  moveto(200, 325);
  outtext("Run TALVENIK");
  moveto(200, 350);
  outtext("Exit Program");
  settextstyle(1, 0, 2);
  setcolor(15);
  moveto(100, 400);
  outtext("Use arrow keys to move scroll bar,");
  moveto(100, 420);
  outtext("and push RETURN to make selection");

  b = 4;
  draw_rect(b);
  while ((key = static_cast<char>(getch())) != 13) {
    // An arrow key arrives as 0 followed by a scan code, 72 for up and 80 for down.
    if (key != 0) continue;
    key = static_cast<char>(getch());
    if (key == 72) {
      setcolor(0);
      draw_rect(b);
      b = b - 1;
      if (b < 2) b = 2;
      setcolor(15);
      draw_rect(b);
    } else if (key == 80) {
      setcolor(0);
      draw_rect(b);
      b = b + 1;
      if (b > 5) b = 5;
      setcolor(15);
      draw_rect(b);
    }
  }

  switch (b) {
    case 2:
      prod_info();
      break;
    case 3:
      show::sd = set_speed(show::sd);
      break;
    case 4:
      run_screen();
      return;
    case 5:
      cleardevice();
      closegraph();
      exit(0);
  }
  // Back from a page: the menu anew, one call deeper.
  cleardevice();
  title_draw();
  display_menu();
}

void run_screen() {
  using show::i;
  cleardevice();
  title_draw();
  settextstyle(1, 0, 1);
  setcolor(4);
  moveto(200, 325);
  outtext("Run TALVENIK !");
  i = 2.0;
  // Ten frames, i = 2, 7, ... 47, each 5 pixels further out.
  while (i < 50.0) {
    setcolor(to_int(i));
    rectangle(to_int(185 - i), to_int(318 - i), to_int(375 + i), to_int(350 + i));
    i = i + 5.0;
  }
  moveto(200, 450);
  outtext("Press any key to exit");
  proc_prec();
  delay(300);
  setcolor(2);
  moveto(45, 40);
  outtext("Program Running!");
}

}  // namespace talvenik
