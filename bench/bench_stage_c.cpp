// Stage C's picture effects, the values that read the picture back pixel by
// pixel (15 mirror, 16 ghost, 17 recolour, 18 drip, 27 recoloured grid), run
// as the show runs them: headless, on the virtual clock, with no trace, over
// the full test picture. Beside each, a plain loop reads and writes the same
// pixels of the frame buffer directly, with the same draws (goal: the value
// within 3x of it), and a loop of plain locals makes the same classic calls
// (what the calls cost without the frame state's variables). Both draw the
// value's caption and axes first by the classic calls, as the value does, so
// that the ratio is the pixels' alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pixel_frames.h"
#include "bench/ratios.h"
#include "platform/runtime/classic.h"
#include "shell/backdrop.h"
#include "show/show.h"
#include "show/stage.h"
#include "show/stage_c/steps.h"

namespace talvenik {
namespace {

// The classic calls from plain locals.
struct ClassicCalls {
  int random(int n) { return talvenik::random(n); }
  void put(int x, int y, int c) { putpixel(x, y, c); }
  int get(int x, int y) const { return static_cast<int>(getpixel(x, y)); }
};

// Each value's caption and axes, then its pixels in its order, with its
// draws, through get and put.
struct Mirror {
  static void frame() { stage_c::effect_caption("Reverse Y Matrix"); }
  template <class P> void operator()(P& p) const {
    for (int k = 30; k <= 578; k++)
      for (int j = 30; j <= 440; j++) p.put(k - 1, 471 - j, p.get(k, j));
  }
};
struct Ghost {
  static void frame() { stage_c::effect_caption("Reference Point Lost"); }
  template <class P> void operator()(P& p) const {
    for (int k = 30; k <= 584; k++)
      for (int j = 30; j <= 428; j += 2) p.put(k - 1, j - 3, p.get(k, j));
  }
};
struct Recolour {
  static void frame() {
    stage_c::effect_caption("Offset Z Reference");
    axes_in(0);
  }
  template <class P> void operator()(P& p) const {
    const int cy = p.random(16);
    for (int k = 30; k <= 440; k++)
      for (int j = 30; j <= 579; j++) p.put(j, k, cy - p.get(j, k));
  }
};
struct Drip {
  static void frame() {
    stage_c::effect_caption("Freezing Data Set");
    axes_in(0);
  }
  template <class P> void operator()(P& p) const {
    for (int k = 30; k <= 440; k++)
      for (int j = 30; j <= 579; j++)
        if (p.get(j, k) >= 7) {
          const int c = p.random(15) + 1;
          p.put(j, k + 1, c);
          p.put(j, k + 2, c);
        }
  }
};
struct Grid {
  static void frame() { axes_in(0); }
  template <class P> void operator()(P& p) const {
    const int cy = p.random(16), cw = p.random(10) + 2;
    for (int k = 30; k < 441; k += cw)
      for (int j = 30; j <= 579; j++) p.put(j, k, cy - p.get(j, k));
    for (int k = 30; k < 580; k += cw)
      for (int j = 30; j <= 440; j++) p.put(k, j, cy - p.get(k, j));
  }
};

// The value's stage C entry once per iteration, on the full picture with the same seed.
void run_value(benchmark::State& state, int value) {
  HeadlessMachine h;
  FrameState f;
  const StageEntry& entry = stage_c_table().table[static_cast<std::size_t>(value)];
  for (auto _ : state) {
    h.restart(state);
    entry.run(f);
    benchmark::DoNotOptimize(h.m.surface.pixels.data());
  }
}

// The caption and axes on the machine, the pixels in a frame of their own.
template <class Effect>
void run_plain_loop(benchmark::State& state, Effect effect) {
  HeadlessMachine h;
  PlainFrame p;
  for (auto _ : state) {
    h.restart(state);
    p.restart(state, h.picture);
    effect.frame();
    effect(p);
    benchmark::DoNotOptimize(p.frame.data());
  }
}

template <class Effect>
void run_classic_calls(benchmark::State& state, Effect effect) {
  HeadlessMachine h;
  ClassicCalls calls;
  for (auto _ : state) {
    h.restart(state);
    effect.frame();
    effect(calls);
    benchmark::DoNotOptimize(h.m.surface.pixels.data());
  }
}

// BM_StageC<value>_<name>_Effect, _PlainLoop and _ClassicCallsLoop.
template <class Effect>
void add(int value, const char* name, Effect effect) {
  const std::string base = "BM_StageC" + std::to_string(value) + "_" + name;
  benchmark::RegisterBenchmark((base + "_Effect").c_str(), [=](benchmark::State& s) { run_value(s, value); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((base + "_PlainLoop").c_str(), [=](benchmark::State& s) { run_plain_loop(s, effect); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((base + "_ClassicCallsLoop").c_str(),
                               [=](benchmark::State& s) { run_classic_calls(s, effect); })
      ->Unit(benchmark::kMicrosecond);
}

// Each value's effect against its plain loop (goal: within 3x).
std::vector<RatioGoal> registered() {
  std::vector<RatioGoal> goals;
  const auto value = [&](int v, const char* name, auto effect) {
    add(v, name, effect);
    const std::string base = "BM_StageC" + std::to_string(v) + "_" + name;
    goals.push_back({base + "_Effect", base + "_PlainLoop", 3.0});
  };
  value(15, "ReverseYMirror", Mirror{});
  value(16, "LostReferenceGhost", Ghost{});
  value(17, "OffsetZRecolour", Recolour{});
  value(18, "FreezingDrip", Drip{});
  value(27, "OffsetRecolourGrid", Grid{});
  return goals;
}

}  // namespace
}  // namespace talvenik

int main(int argc, char** argv) { return talvenik::run_with_ratios(argc, argv, talvenik::registered()); }
