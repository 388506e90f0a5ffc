// Ray bursts and dot scatters: bursts of coloured rays that flicker or jump,
// random dots along a diagonal cross, and dots that wander leaving trails.
#include "scenes_two/scene_two.h"

namespace talvenik {

namespace {

// A burst of fifteen rays: ray j2 (0, 2, ..., 28) runs from (x, y) to
// (ex + var2[j2], ey + var2[j2 + 1]).
struct Burst {
  SceneTwo& s;
  int x, y, ex, ey;

  // The thirty end offsets, random(80) each.
  void new_ends() const {
    for (s.j2 = 0; s.j2 <= 29; s.j2++) s.var2[s.j2] = random(80);
  }
  void ray() const { line(x, y, ex + s.var2[s.j2], ey + s.var2[s.j2 + 1]); }
  // Every ray in colour c1 + 1 of its own c1 = random(15).
  void coloured_rays() const {
    for (s.j2 = 0; s.j2 <= 28; s.j2 += 2) {
      s.c1 = random(15);
      setcolor(s.c1 + 1);
      ray();
    }
  }
};

}  // namespace

// Twenty bursts that stay, then one that flickers forty times in one place.
void SceneTwo::snow_flakes() {
  moveto(200, 5);
  outtext("Checking Multi-dimensional Reference");
  for (k2 = 0; k2 <= 19; k2++) {
    c2 = random(400);
    c3 = random(300);
    for (j2 = 0; j2 <= 9; j2++) {
      c5 = random(100);
      c4 = random(100);
      c1 = random(15);
      setcolor(c1 + 1);
      line(c2 + 100, c3 + 100, c2 + c5 + 50, c3 + c4 + 50);
    }
  }
  c2 = random(250);
  c3 = random(200);
  const Burst burst{*this, c2 + 150, c3 + 150, c2 + 110, c3 + 110};
  for (k2 = 0; k2 <= 39; k2++) {
    burst.new_ends();
    burst.coloured_rays();
    delay(30);
    for (j2 = 0; j2 <= 28; j2 += 2) {
      setcolor(0);
      burst.ray();
    }
  }
}

void SceneTwo::cross_dots() {
  c4 = random(100) + 150;  // arm length
  c1 = random(12);
  for (k2 = 0; k2 <= 9; k2++)
    for (j2 = 0; j2 <= c4 - 1; j2++) {
      c2 = random(100);
      c3 = random(100);
      putpixel(c2 - j2 + 250, c3 - j2 + 200, c1 + 1);
      putpixel(c2 + j2 + 250, c3 - j2 + 200, c1 + 2);
      putpixel(c2 - j2 + 250, c3 + j2 + 200, c1 + 3);
      putpixel(c2 + j2 + 250, c3 + j2 + 200, c1 + 4);
    }
}

// The dots of var3 scattered from (x0, y0) and moved 400 times, each put
// again after every move. (On the copy of the library that pixel_loop
// keeps, so j2 and k2 stay in registers.)
template <class Pixels>
void SceneTwo::wander_dots(Pixels& px, Long* var3, int x0, int y0, int xrange) {
  for (j2 = 0; j2 <= 297; j2 += 3) {
    var3[j2] = random(300) + x0;
    var3[j2 + 1] = random(300) + y0;
    var3[j2 + 2] = random(15) + 1;
  }
  for (k2 = 0; k2 <= 399; k2++) {
    for (j2 = 0; j2 <= 297; j2 += 3) {
      if (var3[j2] <= 0 || var3[j2 + 1] <= 0) {
        var3[j2] -= 300;
        var3[j2 + 1] -= 250;
      }
      var3[j2] += random(xrange) - 3;
      var3[j2 + 1] += random(6) - 3;
    }
    for (j2 = 0; j2 <= 297; j2 += 3) px.putpixel(var3[j2], var3[j2 + 1], var3[j2 + 2]);
  }
}

// A hundred dots as (x, y, colour) in var3, dot i at j2 = 3i. The
// coordinates are 32-bit, so a dot pushed off the top or left keeps going
// away and never wraps back onto the screen.
void SceneTwo::paint_dots() {
  Long var3[300];
  const auto wander = [&](int x0, int y0, int xrange) {
    pixel_loop(*this, [&](SceneTwo& s, auto& px) { s.wander_dots(px, var3, x0, y0, xrange); });
  };
  wander(300, 200, 6);  // up and to the left from the lower right
  wander(50, 100, 8);   // drifting right from the upper left
}

void SceneTwo::dancing_stars() {
  moveto(200, 5);
  outtext("Looking for Reference");
  for (k2 = 0; k2 <= 39; k2++) {
    c2 = random(300);
    c3 = random(300);
    const Burst star{*this, c2 + 150, c3 + 100, c2 + 110, c3 + 60};
    star.new_ends();
    star.coloured_rays();
    delay(20);
    setcolor(0);
    for (j2 = 0; j2 <= 28; j2 += 2) star.ray();
  }
}

}  // namespace talvenik
