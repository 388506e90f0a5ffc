// The molecule: a filled ball that bounces inside the field (LEFT, TOP) to
// (RIGHT, BOTTOM) of scene library one, turning back DIST pixels before its
// edges. All molecules share the library's radius RAD.
#pragma once

#include "platform/runtime/classic.h"
#include "platform/raster/numeric.h"

namespace talvenik {

enum hdir : int { hSTOP, hRIGHT, hLEFT };
enum vdir : int { vSTOP, vDOWN, vUP };  // y grows downwards: vDOWN adds to y

class molecule {
 public:
  molecule(int x, int y, int s, hdir h, vdir v, COLORS c);

  // Per step: calculate, then erase, then draw.
  void erase();      // removes the ball drawn at (oldx, oldy)
  void calculate();  // remembers the position, moves one step, turns at the margins
  void draw();       // draws the ball at (xCo, yCo)

 private:
  Int xCo, yCo;
  Int oldx = 0, oldy = 0;  // set by calculate before anything reads them
  Int speed;
  hdir horz;
  vdir vert;
  COLORS color;
};

}  // namespace talvenik
