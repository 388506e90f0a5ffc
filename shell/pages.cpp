/*
 * Draws two full-screen text pages, each of which holds the program in a keyboard loop until
 * RETURN (code 13). Both clear the screen, set background 1 while they wait and put background 0
 * back before returning, but leave their drawing on the screen. The speed page hands its result
 * back only as the return value; it does not store the pause itself.
 */
#include "platform/runtime/classic.h"
#include "shell/shell.h"

namespace talvenik {

int set_speed(int sb) {
  Int ss;
  char key;
  char string[8];

  cleardevice();
  setbkcolor(1);
  setcolor(14);
  rectangle(30, 30, 600, 450);
  setcolor(15);
  settextstyle(1, 0, 2);
  ss = 7;
  moveto(50, 50);
  outtext("This picks the speed of the program");
  setcolor(14);
  moveto(50, 100);
  outtext("Push up arrow key to make it go faster");
  moveto(50, 130);
  outtext("Push down arrow key to make it go slower");
  moveto(50, 160);
  outtext("10= fastest  7=normal  1=slowest ");
  setcolor(2);
  moveto(50, 420);
  outtext("Hit RETURN to run the TALVENIK");
  setcolor(4);
  rectangle(235, 240, 277, 285);
  setcolor(15);
  moveto(250, 250);
  outtext(itoa(ss, string, 10));

  while ((key = static_cast<char>(getch())) != 13) {
    if (key != 0) continue;
    // An arrow key arrives as two codes, 0 and then 72 (up) or 80 (down), so the second must be
    // read here or the next pass would take it for a key of its own.
    key = static_cast<char>(getch());
    if (key != 72 && key != 80) continue;
    moveto(250, 250);
    // Rubs out the old number by drawing it again in the background colour, which works only while
    // ss still holds the value on the screen.
    setcolor(0);
    outtext(itoa(ss, string, 10));
    if (key == 72) {
      ss = ss + 1;
      if (ss > 10) ss = 10;
    } else {
      ss = ss - 1;
      if (ss < 1) ss = 1;
    }
    moveto(250, 250);
    setcolor(15);
    outtext(itoa(ss, string, 10));
  }
  setbkcolor(0);
  // Speed 10 gives no pause, 7 gives 300 and 1 gives 900.
  sb = (10 - ss) * 100;
  return sb;
}

void prod_info() {
  cleardevice();
  setbkcolor(1);
  setcolor(4);
  rectangle(30, 30, 590, 450);
  setcolor(15);
  settextstyle(1, 0, 2);
  moveto(40, 50);
  outtext("This is the Program Information Page");
  setcolor(14);
  settextstyle(1, 0, 1);
  moveto(50, 80);
  outtext("Veltrosic: a statistical term meaning outside the mean");
  setcolor(15);
  moveto(50, 110);
  outtext("I wrote this program to try and make it look like");
  moveto(50, 130);
  outtext("your computer was doing something very intelligent...");
  moveto(50, 150);
  outtext("like one of those fancy screens on Sci-Fi shows.");
  moveto(50, 170);
  outtext("It really attracts a crowd of admiring people!");
  moveto(50, 190);
  outtext("It is guaranteed to raise your perceived IQ at");
  moveto(50, 210);
  outtext("least ten points. It contains real statistics,");
  moveto(50, 230);
  outtext("fractal analysis, eigenvalue matrix analysis, ");
  moveto(50, 250);
  outtext("fourier series, complex trig determination, and");
  moveto(50, 270);
  outtext("differential equation calculus. This program will");
  moveto(50, 290);
  outtext("convince your boss you are very hard working, your");
  moveto(50, 310);
  outtext("friends will think you are very smart, and visitors");
  moveto(50, 330);
  outtext("think your computer is out of this world. Gosh...");
  setcolor(2);
  moveto(50, 390);
  outtext("Hit Return to go back to TALVENIK Main Menu");
  while (getch() != 13) {
  }
  setbkcolor(0);
}

}  // namespace talvenik
