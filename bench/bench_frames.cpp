// Frames of the whole show, headless with the virtual clock, on one core:
//   BM_ShowFrames      frames a second of random shows (goal >= 500), a new
//                      seed for each run of 200 frames
//   BM_FrameBackground the clear, the axes and the 599 dots of a frame
//   BM_Stage/A, B, C   every entry of that stage once, each over a fresh frame
//                      (the frame not timed); `mean_entry_ms` is the mean
//                      entry, the label names the three slowest
// The picks are uniform, so the background and the three stage means add up
// to the mean frame; at the end each one's share of that sum is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"
#include "show/show.h"
#include "show/stage.h"
#include "support/fresh_show.h"

namespace talvenik {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kShowFrames = 200;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The mean time of each part of a frame, as the benchmarks measured it:
// the background, stages A, B and C; and the whole frame.
double g_part_seconds[4] = {};
double g_frame_seconds = 0;

// A machine as the headless program runs it with --no-delay: no trace.
struct HeadlessMachine {
  Machine m;
  MachineScope scope{m};
  HeadlessMachine() { m.open_graphics(); }
};

void BM_ShowFrames(benchmark::State& state) {
  HeadlessMachine hm;
  std::uint32_t seed = 1;
  std::int64_t frames = 0;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    FrameState f;
    ShowOptions options;
    options.frames = kShowFrames;
    testing::start_show(seed++);
    show_loop(f, options);
    getch();  // the key that ended it
    frames += kShowFrames;
  }
  g_frame_seconds = seconds_since(start) / static_cast<double>(frames);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_FrameBackground(benchmark::State& state) {
  HeadlessMachine hm;
  testing::start_show(1);
  FrameState f;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    cleardevice();
    frame_background(f);
  }
  g_part_seconds[0] = seconds_since(start) / static_cast<double>(state.iterations());
}

// Each entry of the stage in turn over a fresh frame (seeded by its place in
// the table and the round), only the entries timed: an iteration is the
// whole table, `mean_entry_ms` the mean entry.
void BM_Stage(benchmark::State& state, Stage (*table)()) {
  HeadlessMachine hm;
  const Stage stage = table();
  double all = 0;
  std::vector<double> spent(stage.table.size(), 0.0);
  std::uint32_t round = 0;
  for (auto _ : state) {
    double total = 0;
    ++round;
    for (std::size_t n = 0; n < stage.table.size(); ++n) {
      testing::start_show(round * 1000 + static_cast<std::uint32_t>(n));
      FrameState f;
      cleardevice();
      frame_background(f);
      const Clock::time_point t = Clock::now();
      stage.table[n].run(f);
      const double s = seconds_since(t);
      spent[n] += s;
      total += s;
    }
    state.SetIterationTime(total);
    all += total;
  }
  const double mean = all / static_cast<double>(state.iterations()) / static_cast<double>(stage.table.size());
  g_part_seconds[1 + (stage.letter - 'A')] = mean;
  state.counters["mean_entry_ms"] = 1e3 * mean;
  std::vector<std::size_t> order(spent.size());
  for (std::size_t n = 0; n < order.size(); ++n) order[n] = n;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return spent[a] > spent[b]; });
  std::string label = "slowest:";
  for (std::size_t k = 0; k < 3 && k < order.size(); ++k) {
    char part[96];
    std::snprintf(part, sizeof part, " %zu %s %.3f ms", order[k], stage.table[order[k]].name,
                  1e3 * spent[order[k]] / static_cast<double>(state.iterations()));
    label += part;
  }
  state.SetLabel(label);
}

BENCHMARK(BM_ShowFrames)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FrameBackground)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Stage, A, stage_a_table)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Stage, B, stage_b_table)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Stage, C, stage_c_table)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void print_shares() {
  if (g_frame_seconds > 0)
    std::printf("frames a second %.0f (goal >= 1500) %s\n", 1 / g_frame_seconds, 1 / g_frame_seconds >= 1500 ? "met" : "MISSED");
  double sum = 0;
  for (double s : g_part_seconds) sum += s;
  if (sum <= 0) return;
  const char* names[] = {"background", "stage A", "stage B", "stage C"};
  std::printf("mean frame %.3f ms (show) / %.3f ms (parts added up); shares:", 1e3 * g_frame_seconds, 1e3 * sum);
  for (int n = 0; n < 4; ++n) std::printf(" %s %.1f%%", names[n], 100 * g_part_seconds[n] / sum);
  std::printf("\n");
}

}  // namespace
}  // namespace talvenik

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  talvenik::print_shares();
  return 0;
}
