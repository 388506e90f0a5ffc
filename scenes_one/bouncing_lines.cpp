// The bouncing-line fans: a line whose two ends bounce independently inside
// the field (30,30)-(580,441), drawn 800 times without erasing.
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

// Both fans start from the end points x1, y1, x2, y2 and the steps cx, cy,
// cw, cz that earlier routines left. Every 21 lines the colour changes to
// c + 1; the first fan also moves c on through 0..16, the second keeps it.
void bounce_line(SceneOne& one, bool next_colour) {
  one.sx = 0.0;
  one.c = random(15);
  for (one.j = 0; one.j < 800; one.j++) {
    line(one.x1, one.y1, one.x2, one.y2);
    // 16-bit ends and steps: they wrap as the classic ints do.
    one.x1 += one.cx;
    one.y1 += one.cy;
    one.x2 += one.cw;
    one.y2 += one.cz;
    // An end outside the field flips its step every time: it jitters there.
    if (one.x1 <= 30 || one.x1 >= 580) one.cx = -one.cx;
    if (one.y1 <= 30 || one.y1 >= 441) one.cy = -one.cy;
    if (one.x2 <= 30 || one.x2 >= 580) one.cw = -one.cw;
    if (one.y2 <= 30 || one.y2 >= 441) one.cz = -one.cz;
    one.sx += 1.0;
    if (one.sx > 20.0) {
      setcolor(one.c + 1);
      if (next_colour) one.c = one.c < 16 ? one.c + 1 : 0;
      one.sx = 0.0;
    }
  }
}

}  // namespace

// Reads x1, y1, x2, y2, cx, cy, cw, cz left by earlier routines.
void SceneOne::crazy_lines1() { bounce_line(*this, true); }

// Reads x1, y1, x2, y2, cx, cy, cw, cz left by earlier routines.
void SceneOne::crazy_lines2() { bounce_line(*this, false); }

}  // namespace talvenik
