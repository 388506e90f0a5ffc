// Circle swarms: falling rings, particles bursting out of and falling into a
// filled ring, and coloured dots drifting along a zig-zag trace.
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

// The four rings that travel between the corners at step j.
void corner_rings(int j) {
  circle(2 * j + 100, j + 100, 20);
  circle(500 - 2 * j, j + 100, 20);
  circle(2 * j + 100, 400 - j, 20);
  circle(500 - 2 * j, 400 - j, 20);
}

// Particle i at (row[2i], row[2i + 1]) in colour 2i, then all of them erased.
void show_particles(const Int* row, int count, unsigned pause) {
  for (int i = 0; i < count; i++) {
    setcolor(2 * i);
    circle(row[2 * i], row[2 * i + 1], 5);
  }
  delay(pause);
  setcolor(0);
  for (int i = 0; i < count; i++) circle(row[2 * i], row[2 * i + 1], 5);
}

// The triple ring at the centre with the band between two of them filled.
void centre_rings(int c, int r1, int r2, int r3, int fill_x) {
  setcolor(c + 1);
  circle(300, 250, r1);
  circle(300, 250, r2);
  circle(300, 250, r3);
  setfillstyle(SOLID_FILL, c + 2);
  floodfill(fill_x, 250, c + 1);
}

}  // namespace

void SceneOne::drop_circle() {
  cx = random(16);
  for (j = 0; j < cx; j++) var[j] = random(250);
  for (k = 0; k <= 59; k++) {
    for (j = 0; j < cx; j++) {
      setcolor(j + 10);
      circle(var[j] + j * k + 50, 5 * k, (20 * j + k) / 2);
    }
    delay(10);
    setcolor(0);
    for (j = 0; j < cx; j++) circle(var[j] + j * k + 50, 5 * k, (20 * j + k) / 2);
  }
}

void SceneOne::four_circles() {
  c = random(15);
  for (j = 50; j >= 2; j -= 2) {
    setcolor(c + 1);
    corner_rings(j);
    delay(10);
    setcolor(0);
    corner_rings(j);
  }
  centre_rings(c, 100, 120, 140, 190);

  for (int i = 0; i < 20; i++) {
    var[2 * i] = random(200) + 200;
    var[2 * i + 1] = random(200) + 150;
  }
  for (k = 0; k <= 99; k++) {
    for (int i = 0; i < 20; i++) {
      Int& px = var[2 * i];
      Int& py = var[2 * i + 1];
      // Each test sees what the tests before it left; a reset lands near
      // the centre, so x = 300 exactly starts over in the same pass.
      const auto reset = [&] {
        cz = random(10);
        px = cz + 295;
        py = cz + 245;
      };
      if (px <= 0) reset();
      if (px >= 580) reset();
      if (px >= 301) { cz = random(20); px += cz; }
      if (px <= 299) { cz = random(20); px -= cz; }
      if (px == 300) reset();
      if (py <= 0) reset();
      if (py >= 450) reset();
      if (py >= 251) { cz = random(20); py += cz; }
      if (py <= 249) { cz = random(20); py -= cz; }
    }
    show_particles(var, 20, 20);
  }
}

void SceneOne::circle_out() {
  c = random(15);
  for (j = 0; j <= 98; j += 2) {
    setcolor(c + 1);
    corner_rings(j);
    delay(10);
    setcolor(0);
    corner_rings(j);
  }
  centre_rings(c, 80, 60, 40, 250);

  // 21 particles as 42 values: var[40] and var[41] hold the last one.
  Int* const R = var;
  for (int i = 0; i <= 20; i++) {
    R[2 * i] = random(200) + 200;
    R[2 * i + 1] = random(200) + 150;
  }
  for (k = 0; k <= 99; k++) {
    // Every index alike, x and y values: one near the centre line is thrown
    // out at random together with the value after it.
    for (j = 0; j <= 40; j++) {
      if (R[j] >= 295 && R[j] <= 310) {
        R[j] = random(580);
        R[j + 1] = random(450);
      }
      if (R[j] >= 300) { cz = random(20); R[j] -= cz; }
      if (R[j] <= 300) { cz = random(20); R[j] += cz; }
    }
    show_particles(R, 21, 10);
  }
}

void SceneOne::multi_dots() {
  cz = random(4);
  cw = random(5);
  for (j = 0; j <= 38; j++) var[j] = random(50);

  // The trace ends at var[39], left by whichever routine wrote it last.
  const auto trace = [this] {
    for (j = 0; j <= 38; j++) line(2 * var[j] + 50, 10 * j + 40, 2 * var[j + 1] + 50, 10 * (j + 1) + 40);
  };
  setcolor(7);
  trace();
  for (k = 0; k <= 39; k++) {
    for (j = 0; j <= 38; j++) {
      setcolor(j);
      circle(2 * var[j] + 50, 10 * j + 40, cz + 2);
    }
    setcolor(k);
    for (j = 0; j <= 38; j++) circle(2 * var[j] + 50, 10 * j + 40, cz + 2);
    for (j = 0; j <= 38; j++) var[j] += cw + 2;
  }
  trace();  // in colour 39, the last one set
}

}  // namespace talvenik
