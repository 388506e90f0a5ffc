// Stage B's point lists that move together: particles wandering from a
// grid, a jittering star field, particles crawling to the diagonal, and
// racing bars. Each point n is the pair (var[2n], var[2n + 1]).
#include "platform/runtime/classic.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"
#include "show/show.h"
#include "show/stage_b/stage_b.h"

namespace talvenik::stage_b {

namespace {

// Racer s's two thick bars in lane s at its position.
void racer_bars(const FrameState& f, int s) {
  const int X = f.var[2 * s];
  line(X, 40 * s, X, 40 * s + 20);
  line(X + 3, 40 * s, X + 3, 40 * s + 20);
}

}  // namespace

// Its own var, set afresh at every run, hides the frame's: twelve rings on
// a grid and two at (0, 0) wander for 1500 steps and leave solid trails.
void brownian_grid_particles(FrameState& f) {
  axes_in(0);
  Int var[40] = {50,  150, 150, 150, 250, 150, 350, 150, 450, 150, 550, 150,
                 50,  300, 150, 300, 250, 300, 350, 300, 450, 300, 550, 300};
  for (f.k = 0; f.k <= 1499; f.k++) {
    for (int n = 0; n <= 13; n++) {
      f.cx = random(11);
      f.cy = random(11);
      var[2 * n] += f.cx - 5;
      var[2 * n + 1] += f.cy - 5;
    }
    for (int n = 0; n <= 13; n++) {
      setcolor(n + 1);
      circle(var[2 * n], var[2 * n + 1], 5);
    }
  }
}

// Twenty-one stars (42 values of var) drift by random(10) - cw a step,
// drawn in odd colours and erased in black; one that leaves the field
// jumps to a new random place (x drawn before y).
void wandering_star_field(FrameState& f) {
  const auto new_place = [&f](int s) {
    f.var[2 * s] = random(590) + 30;
    f.var[2 * s + 1] = random(441) + 30;
  };
  f.cw = random(10);
  for (int s = 0; s <= 20; s++) new_place(s);
  for (f.k = 0; f.k <= 199; f.k++) {
    for (int s = 0; s <= 20; s++) {
      Int& x = f.var[2 * s];
      Int& y = f.var[2 * s + 1];
      if (x <= 0 || x >= 590) new_place(s);
      if (y <= 0 || y >= 450) new_place(s);
      x = x + random(10) - f.cw;
      y = y + random(10) - f.cw;
    }
    for (int s = 0; s <= 20; s++) {
      setcolor(2 * s + 1);
      CALL_ROUTINE(lib_one, draw_star, f.var[2 * s], f.var[2 * s + 1]);
    }
    setcolor(0);
    for (int s = 0; s <= 20; s++) CALL_ROUTINE(lib_one, draw_star, f.var[2 * s], f.var[2 * s + 1]);
  }
}

// Twenty particles crawl toward the diagonal x = y and along it, each test
// on what the tests before it left. Particle 15 draws in 16, black.
void diagonal_drift_trails(FrameState& f) {
  f.cx = random(8) + 2;
  for (int s = 0; s <= 19; s++) {
    f.var[2 * s] = random(280) + 30;
    f.var[2 * s + 1] = random(250) + 200;
  }
  for (f.k = 0; f.k <= 299; f.k++) {
    for (int s = 0; s <= 19; s++) {
      Int& x = f.var[2 * s];
      Int& y = f.var[2 * s + 1];
      if (y <= 130) {
        y = y + 1;
        x = x + (2 * s) / 10;
      }
      if (x == y) {
        x = x + 1;
        y = y - 1;
      }
      if (x >= y) y = y - 2;
      if (x <= y) x = x + 1;
      if (y >= x) x = x + 1;
    }
    for (int s = 0; s <= 19; s++) {
      setcolor(s + 1);
      circle(f.var[2 * s], f.var[2 * s + 1], f.cx);
    }
  }
}

// Twelve racers (position, speed) wrap back to 5 at 600; no bar stays.
void racing_bar_pairs(FrameState& f) {
  setlinestyle(0, 1, 3);
  for (int s = 0; s <= 11; s++) {
    f.var[2 * s] = 0;
    f.var[2 * s + 1] = random(10) + 3;
  }
  for (f.k = 0; f.k <= 249; f.k++) {
    for (int s = 0; s <= 11; s++) {
      setcolor(2 * s + 1);
      racer_bars(f, s);
    }
    delay(5);
    for (int s = 0; s <= 11; s++) {
      setcolor(0);
      racer_bars(f, s);
      if (f.var[2 * s] >= 600) f.var[2 * s] = 5;
      f.var[2 * s] = f.var[2 * s] + f.var[2 * s + 1];
    }
  }
  setlinestyle(0, 1, 1);
}

}  // namespace talvenik::stage_b
