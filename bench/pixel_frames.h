// What the benchmarks of the pixel-reading effects share: a headless machine
// on the virtual clock holding the full test picture, and the bare frame
// buffer with the machine's generator for the plain loops beside them.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"
#include "shell/backdrop.h"

namespace talvenik {

inline constexpr unsigned kSeed = 1;

struct HeadlessMachine {
  Machine m{[] {
    MachineConfig c;
    c.display.kind = "headless";
    c.virtual_clock = true;
    return c;
  }()};
  MachineScope scope{m};
  const Frame picture = backdrop_picture();
  HeadlessMachine() { m.open_graphics(); }
  // The full picture again and the seed, outside the timing.
  void restart(benchmark::State& state) {
    state.PauseTiming();
    m.surface.pixels = picture;
    srand(kSeed);
    state.ResumeTiming();
  }
};

// The frame buffer alone, with the generator the machine uses.
struct PlainFrame {
  Frame frame;
  Generator rng;
  int random(int n) { return rng.next() % n; }
  void put(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight) frame[static_cast<std::size_t>(y * kScreenWidth + x)] = to_pixel(c);
  }
  int get(int x, int y) const {
    return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight ? static_cast<int>(colour_of(frame[static_cast<std::size_t>(y * kScreenWidth + x)])) : 0;
  }
  void restart(benchmark::State& state, const Frame& picture) {
    state.PauseTiming();
    frame = picture;
    rng.seed(kSeed);
    state.ResumeTiming();
  }
};

}  // namespace talvenik
