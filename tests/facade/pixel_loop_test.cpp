// pixel_loop: a loop of getpixel and putpixel calls leaves the picture, the
// damage, the values read and the trace exactly as the same calls made one
// by one, traced or not, in every kind of viewport.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "platform/runtime/classic.h"
#include "support/test_machine.h"

namespace talvenik {
namespace {

using testing::TestMachine;

// A run of calls: coordinates on and near the screen, far off it and at the
// ends of int; colours beyond 0..15.
struct Call {
  bool put;
  int x, y, c;
};

std::vector<Call> random_calls(unsigned seed, int n) {
  std::mt19937 rng(seed);
  const auto coordinate = [&]() -> int {
    switch (rng() % 8) {
      case 0: return static_cast<int>(rng() % 2 ? INT_MAX - rng() % 3 : INT_MIN + rng() % 3);
      case 1: return static_cast<int>(rng() % 4000) - 2000;
      default: return static_cast<int>(rng() % 700) - 30;
    }
  };
  std::vector<Call> calls;
  for (int i = 0; i < n; ++i) calls.push_back({rng() % 2 == 0, coordinate(), coordinate(), static_cast<int>(rng() % 40) - 8});
  return calls;
}

// The picture every run starts from: neighbouring pixels differ.
void known_picture() {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      machine().surface.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = to_pixel(x * 7 + y * 3);
  machine().surface.damage.clear();
}

struct Outcome {
  Frame pixels;
  Damage damage;
  std::vector<unsigned> read;
  std::vector<std::string> trace;
};

// The calls one by one, or in one pixel loop, with the trace on or off.
Outcome run(TestMachine& tm, const Viewport& v, const std::vector<Call>& calls, bool in_loop, bool traced) {
  known_picture();
  setviewport(v.left, v.top, v.right, v.bottom, v.clip);
  tm.take_lines();
  if (!traced) tm->trace.close();
  Outcome r;
  const auto each = [&](auto&& get, auto&& put) {
    for (const Call& c : calls)
      if (c.put)
        put(c.x, c.y, c.c);
      else
        r.read.push_back(get(c.x, c.y));
  };
  if (in_loop)
    pixel_loop([&](auto& px) {
      each([&](int x, int y) { return px.getpixel(x, y); }, [&](int x, int y, int c) { px.putpixel(x, y, c); });
    });
  else
    each([](int x, int y) { return getpixel(x, y); }, [](int x, int y, int c) { putpixel(x, y, c); });
  r.pixels = machine().surface.pixels;
  r.damage = machine().surface.damage;
  r.trace = tm.lines();
  return r;
}

TEST(PixelLoop, DrawsReadsAndDamagesAsTheCallsOneByOne) {
  const Viewport viewports[] = {
      {},                                 // the whole screen, the loop's fast case
      {0, 0, kScreenWidth - 1, kScreenHeight - 1, false},
      {100, 50, 400, 300, true},          // offset and clipped
      {100, 50, 400, 300, false},         // offset, drawing anywhere on the screen
      {0, 0, 320, 479, true},             // the corner of the screen, not all of it
      {639, 479, 639, 479, true},         // one pixel
  };
  for (const bool traced : {false, true}) {
    TestMachine tm;
    for (const Viewport& v : viewports)
      for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::vector<Call> calls = random_calls(seed, 3000);
        const Outcome alone = run(tm, v, calls, false, traced), looped = run(tm, v, calls, true, traced);
        const auto where = ::testing::Message() << "viewport " << v.left << "," << v.top << "," << v.right << ","
                                                << v.bottom << " clip " << v.clip << ", seed " << seed
                                                << (traced ? ", traced" : "");
        EXPECT_TRUE(looped.pixels == alone.pixels) << where;
        EXPECT_EQ(looped.damage, alone.damage) << where;
        EXPECT_EQ(looped.read, alone.read) << where;
        EXPECT_EQ(looped.trace, alone.trace) << where;
        EXPECT_EQ(alone.trace.empty(), !traced) << where;
      }
  }
}

// A loop over the state's own variables, as the picture effects run: the
// state the loop leaves is the caller's afterwards.
TEST(PixelLoop, TheStateTheLoopLeavesIsWrittenBack) {
  struct State {
    short k = 0, j = 0, cx = 0, untouched = 77;
  } state;
  TestMachine tm;
  tm->trace.close();
  known_picture();
  pixel_loop(state, [](State& s, auto& px) {
    for (s.k = 30; s.k <= 40; s.k++)
      for (s.j = 30; s.j <= 579; s.j++) {
        s.cx = static_cast<short>(9 - px.getpixel(s.j, s.k));
        px.putpixel(s.j, s.k, s.cx);
      }
  });
  EXPECT_EQ(state.k, 41);
  EXPECT_EQ(state.j, 580);
  EXPECT_EQ(state.cx, 9 - static_cast<int>((579 * 7 + 40 * 3) % 16));
  EXPECT_EQ(state.untouched, 77);
  EXPECT_EQ(machine().surface.damage, (Damage{30, 30, 579, 40}));
  EXPECT_EQ(getpixel(30, 30), static_cast<unsigned>((9 - (30 * 7 + 30 * 3) % 16) & 15));
}

}  // namespace
}  // namespace talvenik
