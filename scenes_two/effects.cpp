// Picture effects of stage C: blocks of the screen copied to random places,
// two diagonal wipes that black out what they pass, and a tear that drops
// the lower part of the picture.
#include "scenes_two/scene_two.h"

namespace talvenik {

void SceneTwo::monte_carlo() {
  unsigned char ballbuff[kImageBufferBytes] = {};
  moveto(10, 5);
  c1 = random(15);
  setcolor(c1 + 1);
  c6 = random(15);  // the block's half-size: 11 x 11 up to 39 x 39 pixels
  outtext("Monte Carlo Simulation");
  for (j2 = 0; j2 <= 5000 - 300 * c6 - 1; j2++) {
    c2 = random(600);
    c3 = random(410);
    c4 = random(600);
    c5 = random(400);
    getimage(c2 + 15 - c6, c3 + 25 - c6, c2 + 25 + c6, c3 + 35 + c6, ballbuff);
    putimage(c4 + 20, c5 + 30, ballbuff, 0);
  }
}

namespace {

// The wipes' start: a thick frame round the plot area in c + 1.
void thick_frame(SceneTwo& s) {
  s.c1 = random(15);
  setcolor(s.c1 + 1);
  setlinestyle(0, 1, 3);
  rectangle(30, 30, 580, 441);
}

// One step of a wipe: its line drawn, at once drawn again in black.
void flash_line(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y2);
  setcolor(0);
  line(x1, y1, x2, y2);
  delay(2);
}

}  // namespace

// From the top left: (c2, c3) runs along the top, then down the right edge;
// (c4, c5) down the left edge, then along the bottom.
void SceneTwo::diag_line() {
  c2 = c3 = c4 = c5 = 30;
  thick_frame(*this);
  while (c3 <= 440) {
    setcolor(c1 + 1);
    if (c5 > 441) {
      c5 = 440;
      c4 += 3;
    }
    if (c2 > 580) {
      c2 = 579;
      c3 += 3;
    }
    c2 += 3;
    c5 += 3;
    flash_line(c2, c3, c4, c5);
  }
}

// From the top right: (c2, c3) runs left along the top to x = 0, then down;
// (c4, c5) down the right edge, then right beyond the frame, every second
// step (438 + 3 is not beyond 441).
void SceneTwo::diagonal_blank() {
  c2 = 580;
  c3 = 30;
  c4 = 580;
  c5 = 30;
  thick_frame(*this);
  while (c3 <= 440) {
    setcolor(c1 + 1);
    if (c5 > 441) {
      c5 = 438;
      c4 += 3;
    }
    if (c2 < 33) {
      c2 = 3;
      c3 += 3;
    }
    c2 -= 3;
    c5 += 3;
    flash_line(c2, c3, c4, c5);
  }
}

// Column k2 is read from the tear line c2 down and written one column to
// the left, c4 lower; the next step writes into column k2 only after this
// one has read it. (On the copy of the library that pixel_loop keeps, so
// k2, j2, c2 and c3 stay in registers.)
template <class Pixels>
void SceneTwo::tear_columns(Pixels& px) {
  for (k2 = 30; k2 <= 579; k2++) {
    c2 += random(5) - 2;
    for (j2 = c2; j2 <= 440; j2++) {
      c3 = px.getpixel(k2, j2);
      px.putpixel(k2 - 1, j2 + c4, c3);
    }
    px.putpixel(k2 - 1, c2, 15);  // the tear edge
    for (j2 = c2 + 1; j2 <= c2 + c4 - 1; j2++) px.putpixel(k2 - 1, j2, c1 + 1);
  }
}

void SceneTwo::tear_screen() {
  c2 = 250;
  c4 = random(80) + 30;  // the drop
  c1 = random(15);
  pixel_loop(*this, [](SceneTwo& s, auto& px) { s.tear_columns(px); });
}

}  // namespace talvenik
