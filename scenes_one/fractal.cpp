// The fractal: the Mandelbrot set drawn pixel by pixel, twice, beside a
// vertical caption.
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::fract_analysis() {
  cz = random(50);  // colour offset
  setcolor(c + 5);  // c as the last routine of this library left it
  cw = random(10);  // drawn, never used
  settextstyle(TRIPLEX_FONT, VERT_DIR, 1);
  moveto(0, 100);
  outtext("Fractal Analysis");

  // Pass 2 lets the orbit go further and run longer before it counts as escaped.
  const auto pass = [this](double escape, int iterations) {
    pixel_loop([&](auto& px) {
      for (z = 1; z <= 419; z++)
        for (sx = 1.0; sx < 550.0; sx += 1.0) {
          const Float cx1 = sx * 0.004545454545454545 - 2.0;
          const Float cy1 = z * (-0.00625) + 1.25;
          Float zx = 0, zy = 0;
          cx = 0;
          while (zx * zx + zy * zy < escape && cx < iterations) {
            const Float tempx = zx * zx - zy * zy + cx1;
            zy = 2.0 * zx * zy + cy1;
            zx = tempx;
            cx += 1;
          }
          px.putpixel(to_int(sx + 50.0 - 20.0), z + 20, cx + cz);
        }
    });
  };
  pass(4.0, 8);
  pass(8.0, 16);
}

}  // namespace talvenik
