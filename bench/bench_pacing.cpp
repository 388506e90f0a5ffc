// How exactly the waits keep time and what waiting costs: about ten seconds
// of real delays each, with a little drawing between them as the show does.
//   wall_over_delays  wall time / the sum of the delays (goal <= 1.01)
//   cpu_over_wall     CPU time of the process / wall time (goal <= 0.05)
//   presents_per_s    how often the display was given a picture
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/bench_support.h"
#include "platform/displays/displays.h"
#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"

namespace talvenik {
namespace {

// One run: `count` delays of `ms`, each after a few lines (or nothing).
void paced_run(benchmark::State& state, const char* kind, unsigned ms, int count, bool draw) {
  ::setenv("SDL_RENDER_DRIVER", "software", 0);
  MachineConfig config;
  config.virtual_clock = false;
  config.display.kind = kind;
  config.open_display = open_display;
  config.display.scale = 1;
  Machine m(config);
  MachineScope scope(m);
  m.open_graphics();
  if (!m.graphics_open) {
    state.SkipWithError(("no display: " + m.display_error).c_str());
    return;
  }
  auto counting = std::make_unique<CountingDisplay>(std::move(m.display));
  CountingDisplay& display = *counting;
  m.display = std::move(counting);
  for (auto _ : state) {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = process_cpu_seconds();
    for (int i = 0; i < count; ++i) {
      if (draw) {
        setcolor(i % 16);
        for (int j = 0; j < 20; ++j) line(j * 30, i % 480, 639 - j * 30, 479 - i % 480);
      }
      delay(ms);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    state.counters["wall_over_delays"] = wall / (static_cast<double>(ms) * count / 1000.0);
    state.counters["cpu_over_wall"] = (process_cpu_seconds() - cpu0) / wall;
    state.counters["presents_per_s"] = display.presents / wall;
  }
}

// Animation steps: 10 ms delays with drawing between them.
void BM_PacingHeadless(benchmark::State& state) { paced_run(state, "headless", 10, 1000, true); }
// The same in a window: a changed picture at every delay, presented at most 60 a second.
void BM_PacingWindowAnimating(benchmark::State& state) { paced_run(state, "window", 10, 1000, true); }
// A window waiting on a picture that does not change: in long pauses, and in
// short steps (what the waiting itself costs, without presents).
void BM_PacingWindowIdle(benchmark::State& state) { paced_run(state, "window", 500, 10, false); }
void BM_PacingWindowShortWaits(benchmark::State& state) { paced_run(state, "window", 10, 500, false); }

BENCHMARK(BM_PacingHeadless)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PacingWindowAnimating)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PacingWindowIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PacingWindowShortWaits)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
