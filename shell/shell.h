// The program shell: the title, the main menu and its pages, the Run screen.
#pragma once

#include "platform/raster/numeric.h"

namespace talvenik {

// The title box shared by the start-up, the menu, the Run screen and the
// goodbye. Leaves colour 14, triplex size 1 and a solid light grey fill set.
void title_draw();

// The menu over the title; returns only when "Run TALVENIK" is chosen.
// "Exit Program" ends the program from inside it.
void display_menu();

// The menu's bar on row b (2..5), in the current colour.
void draw_rect(int b);

// The "Run" screen: title, expanding rectangles, the coprocessor note.
void run_screen();

// The speed page: gives the new pause in milliseconds. The argument (the
// current pause) is not used: the page always starts at speed 7.
int set_speed(int sb);

// The information page, until RETURN.
void prod_info();

}  // namespace talvenik
