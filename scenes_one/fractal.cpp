// The fractal: the Mandelbrot set drawn pixel by pixel, twice, beside a
// vertical caption.
#include "scenes_one/escape_times.h"
#include "scenes_one/scene_one.h"

namespace talvenik {

// One pass's pixels, on the copy of the library that pixel_loop keeps: z, sx
// and cx stay in registers, and the library gets their last values back.
template <class Pixels>
void SceneOne::fractal_pass(const EscapeTimes& times, Pixels& px) {
  for (z = 1; z <= 419; z++)
    for (sx = 1.0; sx < 550.0; sx += 1.0) {
      cx = times.at(z, to_int(sx));
      px.putpixel(to_int(sx + 50.0 - 20.0), z + 20, cx + cz);
    }
}

void SceneOne::fract_analysis() {
  cz = random(50);  // colour offset
  setcolor(c + 5);  // c as the last routine of this library left it
  cw = random(10);  // drawn, never used
  settextstyle(TRIPLEX_FONT, VERT_DIR, 1);
  moveto(0, 100);
  outtext("Fractal Analysis");

  // Pass 2 lets the orbit go further and run longer before it counts as
  // escaped. Each pixel's count is the escape-time loop's, kept from the
  // first show's pass (escape_times.h).
  static const EscapeTimes pass1(4.0, 8), pass2(8.0, 16);
  const auto pass = [this](const EscapeTimes& times) {
    pixel_loop(*this, [&](SceneOne& s, auto& px) { s.fractal_pass(times, px); });
  };
  pass(pass1);
  pass(pass2);
}

}  // namespace talvenik
