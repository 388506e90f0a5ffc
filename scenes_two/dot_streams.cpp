// Dot streams: columns of dots rising from the base line, and grids of dots
// that stream right (then down) through their cells, leaving trails like
// circuit tracks. Dot (k2, j2) of a grid keeps its x in var2[c2] and its y
// in var2[c2 + 5], c2 = 10 (j2 - 1) + k2: with columns 0..5 the x of a dot
// of column 5 is the y of one of column 0, so those dots move each other.
#include "scenes_two/scene_two.h"

namespace talvenik {

namespace {

// Calls step(x, y) on every dot of columns first..last, rows 1..3, column
// by column, with c2 set to the dot's slot first.
template <class Step>
void each_dot(SceneTwo& s, int first, int last, Step step) {
  for (s.k2 = first; s.k2 <= last; s.k2++)
    for (s.j2 = 1; s.j2 <= 3; s.j2++) {
      s.c2 = 10 * (s.j2 - 1) + s.k2;
      step(s.var2[s.c2], s.var2[s.c2 + 5]);
    }
}

// Every dot at a random place in its cell (x drawn first).
void place_dots(SceneTwo& s, int first, int last) {
  each_dot(s, first, last, [&s](Int& x, Int& y) {
    x = random(97) + 100 * s.k2;
    y = random(97) + 100 * s.j2;
  });
}

// Every dot drawn as a ring in its cell's colour; nothing is erased.
void draw_dots(SceneTwo& s, int first, int last) {
  each_dot(s, first, last, [&s](Int& x, Int& y) {
    setcolor(s.j2 + s.k2 + 2);
    circle(x, y, 5);
  });
}

// 250 steps to the right: a dot past its run (or past x 500) is marked
// yellow, its height printed at the side of columns up to 2 and from 4 on,
// and it starts again white at its column's left on a new height.
void stream_right(SceneTwo& s, int first, int last) {
  for (s.r2 = 0; s.r2 <= 249; s.r2++) {
    draw_dots(s, first, last);
    each_dot(s, first, last, [&s](Int& x, Int& y) {
      const Int k2 = s.k2;
      x += 2;
      if (x >= 100 * k2 + s.c5 || x >= 500) {
        setcolor(YELLOW);
        if (k2 <= 2) {
          moveto(75, y);
          itoa(y, s.string2, 10); outtext(s.string2);
        }
        if (k2 >= 4) {
          moveto(525, y);
          itoa(y, s.string2, 10); outtext(s.string2);
        }
        circle(x, y, 3);
        x = 100 * k2;
        setcolor(WHITE);
        circle(x, y, 3);
        y = random(90) + 100 * s.j2 + 5;
      }
    });
  }
}

}  // namespace

void SceneTwo::rising_dots() {
  c4 = random(3);
  c3 = random(3);
  for (j2 = 0; j2 <= 38; j2++) var2[j2] = random(100);
  for (k2 = 0; k2 <= 99; k2++) {
    for (j2 = 0; j2 <= 38; j2++) {
      setcolor(j2);  // columns 0, 16 and 32 in black
      circle(14 * j2 + 40, 441 - var2[j2], c4 + 2);
    }
    setcolor(0);
    for (j2 = 0; j2 <= 38; j2++) circle(14 * j2 + 40, 441 - var2[j2], c4 + 2);
    for (j2 = 0; j2 <= 38; j2++) var2[j2] += c3 + 1;
  }
}

void SceneTwo::connector_factor() {
  setcolor(WHITE);
  for (k2 = 1; k2 <= 5; k2++) {
    moveto(100 * k2, 75);
    itoa(k2, string2, 10); outtext(string2);
  }
  moveto(200, 30);
  outtext("Connector Factor");
  setusercharsize(1, 3, 1, 3);
  for (k2 = 1; k2 <= 4; k2++)
    for (j2 = 1; j2 <= 3; j2++) {
      setcolor(j2 + k2 + 1);
      rectangle(100 * k2, 100 * j2, 100 * k2 + 97, 100 * j2 + 97);
    }
  setlinestyle(SOLID_LINE, 1, 1);
  c5 = random(90) + 100;
  place_dots(*this, 1, 4);
  stream_right(*this, 1, 4);
}

void SceneTwo::circuit_board() {
  setlinestyle(SOLID_LINE, 1, 1);
  setusercharsize(1, 3, 1, 3);
  c5 = random(90) + 100;
  place_dots(*this, 0, 5);
  stream_right(*this, 0, 5);
  // Then 250 steps down: a dot past its run (or past y 450) is marked
  // yellow and starts again green at the top of its run on a new x.
  for (r2 = 0; r2 <= 249; r2++) {
    draw_dots(*this, 0, 5);
    each_dot(*this, 0, 5, [this](Int& x, Int& y) {
      y += 2;
      if (y >= 100 * k2 + c5 || y >= 450) {
        setcolor(YELLOW);
        circle(x, y, 3);
        y = 100 * k2;
        setcolor(GREEN);
        circle(x, y, 3);
        x = random(90) + 100 * k2 + 5;
      }
    });
  }
}

}  // namespace talvenik
