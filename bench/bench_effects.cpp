// The picture effects that read the screen back, tear_screen (getpixel and
// putpixel) and monte_carlo (getimage and putimage), run as the show runs
// them: headless, on the virtual clock, over a full picture. Beside each, a
// plain loop reads and writes the same pixels of the frame buffer directly,
// with the same draws: the cost of the pixels alone (goal: the effect
// within 3x of it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "bench/pixel_frames.h"
#include "bench/ratios.h"
#include "platform/runtime/classic.h"
#include "scenes_two/scene_two.h"
#include "shell/backdrop.h"

namespace talvenik {
namespace {

// The effect once per iteration, each time on the full picture with the same seed.
void run_effect(benchmark::State& state, void (SceneTwo::*effect)()) {
  HeadlessMachine h;
  for (auto _ : state) {
    h.restart(state);
    (lib_two().*effect)();
    benchmark::DoNotOptimize(h.m.surface.pixels.data());
  }
}

// --- tear_screen: 550 columns, each read from its tear line down and written
// one column left and lower, then the edge and the gap

void BM_TearScreen_Effect(benchmark::State& state) { run_effect(state, &SceneTwo::tear_screen); }
BENCHMARK(BM_TearScreen_Effect)->Unit(benchmark::kMicrosecond);

// The tear's pixels in the effect's order, with the same draws, read and
// written through get and put.
template <class Get, class Put>
void tear_pixels(Generator& rng, Get get, Put put) {
  const auto random = [&](int n) { return rng.next() % n; };
  int line = 250;
  const int drop = random(80) + 30, gap = random(15) + 1;
  for (int x = 30; x <= 579; ++x) {
    line += random(5) - 2;
    for (int y = line; y <= 440; ++y) put(x - 1, y + drop, get(x, y));
    put(x - 1, line, 15);
    for (int y = line + 1; y <= line + drop - 1; ++y) put(x - 1, y, gap);
  }
}

void BM_TearScreen_PlainLoop(benchmark::State& state) {
  PlainFrame p;
  const Frame picture = backdrop_picture();
  for (auto _ : state) {
    p.restart(state, picture);
    tear_pixels(p.rng, [&](int x, int y) { return p.get(x, y); }, [&](int x, int y, int c) { p.put(x, y, c); });
    benchmark::DoNotOptimize(p.frame.data());
  }
}
BENCHMARK(BM_TearScreen_PlainLoop)->Unit(benchmark::kMicrosecond);

// The same pixels through the classic calls from a loop of plain locals: what
// the calls cost by themselves, without the scene's scratch variables.
void BM_TearScreen_ClassicCallsLoop(benchmark::State& state) {
  HeadlessMachine h;
  Generator rng;
  for (auto _ : state) {
    h.restart(state);
    rng.seed(kSeed);
    tear_pixels(rng, [](int x, int y) { return static_cast<int>(getpixel(x, y)); }, [](int x, int y, int c) { putpixel(x, y, c); });
    benchmark::DoNotOptimize(h.m.surface.pixels.data());
  }
}
BENCHMARK(BM_TearScreen_ClassicCallsLoop)->Unit(benchmark::kMicrosecond);

// --- monte_carlo: 800 to 5000 square blocks copied (the seed's c6 decides;
// seed 1 copies 2000 blocks of 31 x 31); the plain loop copies their rows

void BM_MonteCarlo_Effect(benchmark::State& state) { run_effect(state, &SceneTwo::monte_carlo); }
BENCHMARK(BM_MonteCarlo_Effect)->Unit(benchmark::kMicrosecond);

void BM_MonteCarlo_PlainLoop(benchmark::State& state) {
  PlainFrame p;
  const Frame picture = backdrop_picture();
  std::uint8_t block[39 * 39];
  for (auto _ : state) {
    p.restart(state, picture);
    p.random(15);
    const int half = p.random(15), size = 2 * half + 11;
    for (int n = 0; n < 5000 - 300 * half; ++n) {
      const int c2 = p.random(600), c3 = p.random(410), c4 = p.random(600), c5 = p.random(400);
      // Every block lies on the screen; a copy can pass only the right edge.
      const int width = std::min(size, kScreenWidth - (c4 + 20));
      for (int y = 0; y < size; ++y)
        std::memcpy(&block[y * size], &p.frame[static_cast<std::size_t>((c3 + 25 - half + y) * kScreenWidth + c2 + 15 - half)], static_cast<std::size_t>(size));
      for (int y = 0; y < size; ++y)
        std::memcpy(&p.frame[static_cast<std::size_t>((c5 + 30 + y) * kScreenWidth + c4 + 20)], &block[y * size], static_cast<std::size_t>(width));
    }
    benchmark::DoNotOptimize(p.frame.data());
  }
}
BENCHMARK(BM_MonteCarlo_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvenik

int main(int argc, char** argv) {
  return talvenik::run_with_ratios(argc, argv, {{"BM_TearScreen_Effect", "BM_TearScreen_PlainLoop", 3.0}});
}
