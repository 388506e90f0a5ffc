// Particle sprays: rings sucked into the centre and blown out again, a
// wandering spray cross-hair, and a fountain of rings.
//
// The 21 rings are a row R of 42 values, ring i at (R[2i], R[2i + 1]) with
// index j = 2i; R is var, whose last two entries are the 21st ring's.
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

// Every ring in its colour j + 1, a pause, then every ring again in black.
void flash_rings(SceneOne& one) {
  for (one.j = 0; one.j < 42; one.j += 2) {
    setcolor(one.j + 1);
    circle(one.var[one.j], one.var[one.j + 1], 5);
  }
  delay(10);
  setcolor(0);
  for (one.j = 0; one.j < 42; one.j += 2) circle(one.var[one.j], one.var[one.j + 1], 5);
}

// Every ring starts near the centre, at (290..309, 240..259).
void gather_rings(SceneOne& one) {
  for (one.j = 0; one.j < 42; one.j += 2) {
    one.cx = random(20);
    one.cy = random(20);
    one.var[one.j] = one.cx + 290;
    one.var[one.j + 1] = one.cy + 240;
  }
}

// One step of the burst: a ring moves sideways by j - 15 or j - 25 (the
// low rings go left, the high ones right) and down by a random 0..9 plus
// `pull`, 10 less above the centre line; past an edge it restarts near the
// centre.
void burst_rings(SceneOne& one, int pull) {
  for (one.j = 0; one.j < 42; one.j += 2) {
    Int& x = one.var[one.j];
    Int& y = one.var[one.j + 1];
    // Past the left or the right edge (a ring restarted from one test is
    // never past the other).
    if (x <= 0 || x >= 580) {
      one.cx = random(20);
      x = one.cx + 290;
      y = 250;
    }
    if (x >= 300) x += one.j - 15;
    if (x <= 300) x += one.j - 25;
    if (y <= 0) {
      one.cy = random(20);
      y = one.cy + 240;
      x = 300;
    }
    if (y >= 441) {
      one.cy = random(20);
      y = one.cy + 240;
      x = 250;
    }
    if (y >= 250) {
      one.cw = random(10);
      y += one.cw + pull;
    }
    if (y <= 250) {
      one.cw = random(10);
      y += one.cw + pull - 10;
    }
  }
}

}  // namespace

void SceneOne::inout_part() {
  // Only the last cz drawn is kept: it is the speed of the whole inflow.
  for (j = 0; j < 42; j += 2) {
    cx = random(500);
    cy = random(400);
    cz = random(10);
    var[j] = cx + 20;
    var[j + 1] = cy + 20;
  }
  for (k = 0; k < 100; k++) {
    for (j = 0; j < 42; j += 2) {
      Int& ring_x = var[j];
      Int& ring_y = var[j + 1];
      if (ring_x <= 295) ring_x += cz;
      if (ring_x >= 305) ring_x -= cz;
      if (ring_x >= 295 && ring_x <= 305) {  // arrived: thrown out to a random place
        ring_x = random(500) + 20;
        ring_y = random(400) + 20;
      }
      if (ring_y <= 245) ring_y += cz;
      if (ring_y >= 255) ring_y -= cz;
    }
    flash_rings(*this);
  }

  gather_rings(*this);
  for (k = 0; k < 100; k++) {
    burst_rings(*this, 0);
    flash_rings(*this);
  }
}

void SceneOne::spray_can() {
  auto cross_hair = [this] {
    line(cx + 250, cy + 300, cx + 450, cy + 300);
    line(cx + 350, cy + 200, cx + 350, cy + 400);
    circle(cx + 350, cy + 300, 100);
  };
  cx = random(200);
  cy = random(100);
  c = random(14);
  // The steps average -1 on each axis and nothing bounds the drift.
  for (j = 0; j < 220; j++) {
    setcolor(0);
    cross_hair();
    setcolor(c + 1);
    cw = random(11);
    cz = random(11);
    cx += cw - 6;
    cy += cz - 6;
    cross_hair();
    delay(2);
    for (k = 0; k < 40; k++) {
      cw = random(200);
      cz = random(200);
      putpixel(cx + cw + 250, cy + cz + 200, c + 2);
    }
  }
}

void SceneOne::spray_circle() {
  gather_rings(*this);
  // The pull is k - 50: the rings first shoot up, then fall ever faster.
  for (k = 0; k < 100; k++) {
    burst_rings(*this, k - 50);
    flash_rings(*this);
  }
}

}  // namespace talvenik
