// The surface's damage: the rectangle a display redraws after a change. It
// must cover every pixel that changed (or the screen keeps a stale piece),
// and for the simple shapes it is their own box (or a moving dot would
// redraw the screen).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/raster/surface.h"
#include "support/surface_calls.h"

namespace talvenik {
namespace {

constexpr Damage kAll{0, 0, kScreenWidth - 1, kScreenHeight - 1};

// Numbers for SurfaceCaller: any 32-bit value (most shapes then lie far off
// the screen), or coordinates near the screen, so most calls draw on it.
struct WideSource {
  std::mt19937 rng;
  int next() { return static_cast<int>(rng()); }
};
struct NearSource {
  std::mt19937 rng;
  int next() {
    const int near = static_cast<int>(rng() % 800) - 80;
    return static_cast<int>((static_cast<unsigned>(near) << 8) | (rng() & 0xFF));
  }
};

template <class Source>
void every_change_is_covered(std::uint32_t seed) {
  Source src{std::mt19937(seed)};
  testing::SurfaceCaller<Source> caller(src);
  Surface s, before;
  for (int i = 0; i < 500; ++i) {
    s.damage.clear();
    before = s;
    const char* name = caller.call(s);
    ASSERT_TRUE(testing::damage_covers_changes(before, s)) << name << " (seed " << seed << ", call " << i << ")";
  }
}

TEST(SurfaceDamage, CoversEveryChangedPixelOfRandomCalls) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    every_change_is_covered<WideSource>(seed);
    every_change_is_covered<NearSource>(seed);
  }
}

TEST(SurfaceDamage, IsTheBoxOfWhatACallTouched) {
  struct Case {
    const char* what;
    void (*draw)(Surface&);
    Damage want;
  };
  const Case cases[] = {
      {"a pixel", [](Surface& s) { s.putpixel(10, 20, 4); }, {10, 20, 10, 20}},
      {"a line", [](Surface& s) { s.line(100, 50, 5, 60); }, {5, 50, 100, 60}},
      {"a steep line", [](Surface& s) { s.line(7, 400, 9, 100); }, {7, 100, 9, 400}},
      {"a dashed line", [](Surface& s) { s.setlinestyle(1, 0, 1); s.line(0, 0, 20, 0); }, {0, 0, 20, 0}},
      {"a thick line", [](Surface& s) { s.setlinestyle(0, 0, 3); s.line(10, 10, 30, 10); }, {10, 9, 30, 11}},
      {"a line half off the screen", [](Surface& s) { s.line(-50, 10, 50, 10); }, {0, 10, 50, 10}},
      {"a line in a viewport", [](Surface& s) { s.setviewport(100, 100, 200, 200, 1); s.line(0, 0, 500, 0); },
       {100, 100, 200, 100}},
      {"a line outside the clip", [](Surface& s) { s.setviewport(100, 100, 200, 200, 1); s.line(-50, -5, 500, -5); },
       {}},
      {"a circle", [](Surface& s) { s.circle(50, 60, 5); }, {45, 55, 55, 65}},
      {"a filled box", [](Surface& s) { s.rectangle(10, 10, 20, 15); s.damage.clear(); s.floodfill(12, 12, 15); },
       {11, 11, 19, 14}},
      {"a letter", [](Surface& s) { s.moveto(8, 16); s.outtext("I"); }, {9, 16, 14, 22}},
      {"an image", [](Surface& s) {
         unsigned char image[2000];
         s.getimage(0, 0, 9, 4, image);
         s.putimage(630, 470, image, 0);
       }, {630, 470, 639, 474}},
      {"settings only", [](Surface& s) { s.setcolor(3); s.setfillstyle(4, 2); s.moveto(5, 5); }, {}},
      {"the same background", [](Surface& s) { s.setbkcolor(0); }, {}},
      {"a new background", [](Surface& s) { s.setbkcolor(1); }, kAll},
      {"a clear", [](Surface& s) { s.cleardevice(); }, kAll},
  };
  for (const Case& c : cases) {
    Surface s;
    s.damage.clear();
    c.draw(s);
    EXPECT_EQ(s.damage, c.want) << c.what << ": got " << s.damage.x0 << "," << s.damage.y0 << " .. "
                                << s.damage.x1 << "," << s.damage.y1;
  }
}

}  // namespace
}  // namespace talvenik
