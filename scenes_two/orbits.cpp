// Orbit scenes: dots and chords on a large ring, a circle running round a
// ring, a circle on an orbit pushed out of shape, and atoms of crossed
// ellipses. Angles are degrees, turned into radians by dividing by 57.
#include "scenes_two/ring_point.h"
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::big_circle() {
  c2 = random(200);
  c1 = random(14);
  c3 = random(130);
  c4 = c3 + 50;
  r2 = random(5) + 2;
  setcolor(c1 + 1);
  // The ring around (c2 + 205, 205) with radius c4, at the angle in d2, f2.
  const auto on_ring = [&] { return ring_point(c2 + 205, 205, c4, d2, f2); };
  for (z2 = 1.0; z2 < 360.0; z2 += 1.0) {
    d2 = cos(z2 / 57);
    f2 = sin(z2 / 57);
    circle(on_ring().x, on_ring().y, r2);
    delay(1);
  }
  // Chords, each from where the last one ended; the first from angle 360.
  for (j2 = 1; j2 <= 14; j2++) {
    d2 = cos(z2 / 57);
    f2 = sin(z2 / 57);
    r2 = on_ring().x;
    k2 = on_ring().y;
    z2 = random(360);
    d2 = cos(z2 / 57);
    f2 = sin(z2 / 57);
    line(r2, k2, on_ring().x, on_ring().y);
  }
  z2 = 0.0;
  d2 = cos(z2 / 57);
  f2 = sin(z2 / 57);
  setfillstyle(XHATCH_FILL, c1 + 2);
  floodfill(to_int(c2 + 180 + c4 * d2), to_int(c4 * f2 + 205), c1 + 1);
}

void SceneTwo::circle_circle() {
  c2 = random(200);
  c3 = random(130);
  k2 = random(30);
  c4 = c3 + 50;
  c1 = random(15);
  const auto on_ring = [&] { return ring_point(c2 + 205, 205, c4, d2, f2); };
  for (z2 = 360.0; z2 > 3.0; z2 -= 3.0) {
    setcolor(c1 + 1);
    d2 = cos(z2 / 57);
    f2 = sin(z2 / 57);
    circle(on_ring().x, on_ring().y, k2 + 10);
    delay(3);
    setcolor(DARKGRAY);
    circle(on_ring().x, on_ring().y, k2 + 10);
  }
  setcolor(c1 + 1);
  for (int mark = 0; mark < 2; mark++) {
    z2 = random(360);
    d2 = cos(z2 / 57);
    f2 = sin(z2 / 57);
    circle(on_ring().x, on_ring().y, k2 + 20);
  }
}

void SceneTwo::atom_ellipse() {
  c4 = random(50) + 30;
  c5 = random(30) + 10;
  c1 = random(15);  // not drawn with: left for later scenes
  c6 = 0;
  c3 = 0;
  // The orbit's centre x is c2 + 205, with c2 as the last routine of the library left it.
  const auto orbiter = [&] {
    circle(to_int(c2 + 205 + c4 * d2 - c6), to_int(c4 * f2 + 205 + c3), c5);
  };
  for (z2 = 720.0; z2 > 3.0; z2 -= 6.0) {
    d2 = 2 * cos(z2 / 57);
    f2 = 2 * sin(z2 / 57);
    // The path's shift, rule by rule: each sees what the ones before left,
    // and 180 and 270 fall under two neighbouring rules.
    if (z2 >= 180 && z2 <= 270) { c6 += 3; c3 -= 6; }
    if (z2 >= 90 && z2 <= 180) { c6 -= 2; c3 += 6; }
    if (z2 >= 180 && z2 <= 270) { c6 -= 6; c3 -= 6; }
    if (z2 >= 270 && z2 <= 360) { c6 += 3; c3 += 6; }
    setcolor(DARKGRAY);
    orbiter();
    setcolor(0);
    delay(10);
    orbiter();
  }
}

void SceneTwo::atom_draw() {
  c1 = random(15);
  setcolor(c1 + 1);
  c2 = random(200) + 100;  // not drawn with
  for (j2 = 0; j2 <= 18; j2 += 2) {
    var2[j2] = random(500) + 50;
    var2[j2 + 1] = random(400) + 50;
  }
  // Atom j2 at (var2[2 j2], var2[2 j2 + 1]): two ellipses whose radii trade places.
  const auto atom = [&] {
    ellipse(var2[2 * j2], var2[2 * j2 + 1], 0, 360, 100 - k2, k2);
    ellipse(var2[2 * j2], var2[2 * j2 + 1], 0, 360, k2, 100 - k2);
  };
  for (k2 = 0; k2 <= 98; k2 += 2) {
    for (j2 = 0; j2 <= 9; j2++) {
      setcolor(j2 + 1);
      atom();
    }
    setcolor(0);
    for (j2 = 0; j2 <= 9; j2++) atom();
  }
}

}  // namespace talvenik
