// Exact clipping: a shape drawn through a clipping viewport must show exactly
// the pixels the same shape has on the open screen, inside the viewport, and
// nothing else, whichever edges it crosses.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "platform/raster/surface.h"

namespace talvenik {
namespace {

// Both ends belong to the viewport: 201 columns by 151 rows.
constexpr int kLeft = 200, kTop = 150, kRight = 400, kBottom = 300;

// One kind of drawing, run twice with the same numbers. Subtracting (ox, oy) cancels the
// viewport's origin: x 250 stays 250 on the open screen and becomes 50 in the viewport at 200, the
// same screen column.
struct Shape {
  const char* name;
  // Draws with coordinates relative to (ox, oy); the numbers come from `n`.
  std::function<void(Surface&, int ox, int oy, const std::vector<int>& n)> draw;
};

TEST(SurfaceClipping, ShapesShowExactlyTheirInsidePixels) {
  const Shape shapes[] = {
      {"line", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.line(n[0] - ox, n[1] - oy, n[2] - ox, n[3] - oy);
       }},
      {"thick dashed line", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.setlinestyle(3, 0, 3);
         s.line(n[0] - ox, n[1] - oy, n[2] - ox, n[3] - oy);
       }},
      {"rectangle", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.rectangle(n[0] - ox, n[1] - oy, n[2] - ox, n[3] - oy);
       }},
      {"circle", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         // n[4] is never negative here, so the radius is 0 to 299.
         s.circle(n[0] - ox, n[1] - oy, n[4] % 300);
       }},
      {"thick arc", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.setlinestyle(0, 0, 3);
         s.arc(n[0] - ox, n[1] - oy, n[2], n[3], n[4] % 300);
       }},
      {"ellipse", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.ellipse(n[0] - ox, n[1] - oy, n[2], n[3], n[4] % 300, n[5] % 200);
       }},
      {"patterned fillellipse", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.setfillstyle(8, 4);
         s.fillellipse(n[0] - ox, n[1] - oy, n[4] % 300, n[5] % 200);
       }},
      {"pieslice", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.setfillstyle(4, 2);
         s.pieslice(n[0] - ox, n[1] - oy, n[2], n[3], n[4] % 300);
       }},
      {"fillpoly", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         const int p[] = {n[0] - ox, n[1] - oy, n[2] - ox, n[3] - oy, n[4] - ox, n[5] - oy, n[6] - ox, n[7] - oy};
         s.setfillstyle(9, 3);
         s.fillpoly(4, p);
       }},
      {"putimage", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         // The circle spans 1 to 37, so the 39 by 39 image taken from 0 to 38 holds it with a
         // blank border.
         Surface source;
         source.circle(19, 19, 18);
         unsigned char image[2000];
         source.getimage(0, 0, 38, 38, image);
         // Halved and shifted, -200 to 840 becomes 0 to 520, so the image's corner is never left
         // of or above the screen.
         s.putimage(n[0] / 2 + 100 - ox, n[1] / 2 + 100 - oy, image, 0);
       }},
      {"triplex text", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.settextstyle(1, n[6] % 2, 1 + n[7] % 10);
         s.moveto(n[0] - ox, n[1] - oy);
         s.outtext("Clip \xE4\xEA");
       }},
      {"bitmap text", [](Surface& s, int ox, int oy, const std::vector<int>& n) {
         s.settextstyle(0, n[6] % 2, 1 + n[7] % 4);
         s.moveto(n[0] - ox, n[1] - oy);
         s.outtext("Clip \xDB\xB1");
       }},
  };
  // A fixed seed, so a failing round comes back on the next run.
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coordinate(-200, 840);
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    for (int round = 0; round < 60; ++round) {
      std::vector<int> n(8);
      // The shift makes the numbers 0 to 1040, because % keeps the sign of a negative left side
      // and the radii and text sizes come from it. The first two are positions and are shifted
      // back to -200 to 840.
      for (int& v : n) v = coordinate(rng) + 200;
      n[0] -= 200;
      n[1] -= 200;
      // New surfaces each round, so no line style, fill or pixel carries over.
      Surface open, clipped;
      open.setviewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
      shape.draw(open, 0, 0, n);
      clipped.setviewport(kLeft, kTop, kRight, kBottom, 1);
      shape.draw(clipped, kLeft, kTop, n);
      // Starts zeroed and takes only the inside of the open picture, so comparing the whole frame
      // also catches a pixel drawn outside the viewport.
      Frame expected{};
      for (int y = kTop; y <= kBottom; ++y)
        for (int x = kLeft; x <= kRight; ++x) expected[y * kScreenWidth + x] = open.pixels[y * kScreenWidth + x];
      std::string numbers;
      for (int v : n) numbers += std::to_string(v) + " ";
      ASSERT_TRUE(clipped.pixels == expected) << "numbers " << numbers;
    }
  }
}

}  // namespace
}  // namespace talvenik
