// Random calls with random arguments: nothing may write outside the frame,
// leave a setting out of range, or hang (the suite's timeout would catch it).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "platform/raster/surface.h"
#include "support/surface_calls.h"

namespace talvenik {
namespace {

// Guard bytes on both sides of the surface catch stray writes that the
// address sanitizer cannot see inside one object.
struct Guarded {
  std::array<std::uint8_t, 4096> before;
  Surface surface;
  std::array<std::uint8_t, 4096> after;
};

struct RandomSource {
  std::mt19937 rng;
  int next() { return static_cast<int>(rng()); }
};

TEST(SurfaceRobustness, RandomCallsStayInsideTheFrame) {
  auto g = std::make_unique<Guarded>();
  g->before.fill(0x5A);
  g->after.fill(0x5A);
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    RandomSource src{std::mt19937(seed)};
    testing::SurfaceCaller<RandomSource> caller(src);
    g->surface.reset();
    for (int i = 0; i < 600; ++i) {
      const char* name = caller.call(g->surface);
      ASSERT_TRUE(testing::state_in_range(g->surface)) << name << " (seed " << seed << ", call " << i << ")";
    }
  }
  EXPECT_TRUE(std::all_of(g->before.begin(), g->before.end(), [](std::uint8_t b) { return b == 0x5A; }));
  EXPECT_TRUE(std::all_of(g->after.begin(), g->after.end(), [](std::uint8_t b) { return b == 0x5A; }));
}

}  // namespace
}  // namespace talvenik
