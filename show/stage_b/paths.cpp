// Stage B's walks and paths: random walks of tiny circles, rings tethered
// to a hub, a chart of stars, targets linked to the origin, a roaming ring.
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

namespace {

// Thirty steps of the tethered walk from (cw, cz): a ring where the step
// lands, then the line from there back to the hub at (320, 250).
void tether_steps(FrameState& f, int ring_colour, int line_colour) {
  for (f.k = 0; f.k <= 29; f.k++) {
    setcolor(ring_colour);
    f.cx = random(101);
    f.cy = random(101);
    circle(f.cw + f.cx - 50, f.cz + f.cy - 50, 10);
    f.cw = f.cw + f.cx - 50;
    f.cz = f.cz + f.cy - 50;
    setcolor(line_colour);
    line(f.cw, f.cz, 320, 250);
  }
}

}  // namespace

// Twenty walks of 200 steps, each drifting slightly right and down.
void circle_random_walks(FrameState& f) {
  for (f.k = 0; f.k <= 19; f.k++) {
    f.cw = random(2) + 1;
    f.cx = random(300) + 50;
    f.cy = random(200) + 50;
    f.c = random(10) + 1;
    for (f.j = 0; f.j <= 199; f.j++) {
      f.cv = random(3);
      setcolor(f.c + f.cv);
      circle(f.cx, f.cy, f.cw);
      f.cx += random(18) - 8;
      f.cy += random(18) - 8;
    }
  }
}

// The second thirty steps go on from where the first ended; cw is left at
// the last ring's x.
void hub_tether_walk(FrameState& f) {
  f.c = random(12);
  f.cw = 300;
  f.cz = 250;
  setcolor(15);
  circle(320, 250, 20);
  tether_steps(f, f.c + 1, f.c + 2);
  tether_steps(f, f.c + 3, f.c + 4);
}

// Near the bottom the path jumps 200 up; near the right edge 200 left and
// 200 up. Leaves cw, cv at the path's end.
void star_path_chart(FrameState& f) {
  f.cx = random(200) + 50;
  f.cy = random(200) + 50;
  f.c = random(14);
  setlinestyle(0, 1, 3);
  for (f.j = 0; f.j <= 9; f.j++) {
    setcolor(f.c + 1);
    CALL_ROUTINE(lib_one, draw_star, f.cx - 30, f.cy - 30);
    f.cw = f.cx + random(100);
    f.cv = f.cy + random(100);
    if (f.cv >= 460) f.cv = f.cv - 200;
    if (f.cw >= 580) {
      f.cw = f.cw - 200;
      f.cv = f.cv - 200;
    }
    setcolor(f.c + 2);
    line(f.cx, f.cy, f.cw, f.cv);
    f.cx = f.cw;
    f.cy = f.cv;
  }
  setcolor(f.c + 1);
  CALL_ROUTINE(lib_one, draw_star, f.cx - 30, f.cy - 30);
  setlinestyle(0, 1, 1);
  delay(1000);
}

// Each pair's star takes its x from cy and its y from cx: it lies apart
// from the box, mirrored about the diagonal, and may reach off the screen.
void origin_link_targets(FrameState& f) {
  for (f.j = 0; f.j <= 9; f.j++) {
    f.cx = random(550);
    f.cy = random(410);
    f.cw = random(550);
    f.cz = random(410);
    f.c = random(14);
    setcolor(f.c + 2);
    CALL_ROUTINE(lib_one, draw_star, f.cy + 20, f.cx);
    line(30, 441, f.cx + 30, f.cy + 30);
    rectangle(f.cx + 20, f.cy + 20, f.cx + 40, f.cy + 40);
    line(30, 441, f.cw + 30, f.cz + 30);
    circle(f.cw + 30, f.cz + 30, 10);
    line(f.cx + 30, f.cy + 30, f.cw + 30, f.cz + 30);
  }
}

// The ring is erased at every step; its centre dots stay as a trail.
void roaming_target_ring(FrameState& f) {
  f.cx = 250;
  f.cy = 250;
  f.c = random(14);
  for (f.j = 0; f.j <= 299; f.j++) {
    setcolor(f.c + 1);
    f.cw = random(21);
    f.cz = random(21);
    circle(f.cx, f.cy, 20);
    setcolor(f.c + 2);
    circle(f.cx, f.cy, 3);
    delay(3);
    setcolor(0);
    circle(f.cx, f.cy, 20);
    f.cx = f.cx + f.cw - 10;
    f.cy = f.cy + f.cz - 10;
  }
}

}  // namespace talvenik::stage_b
