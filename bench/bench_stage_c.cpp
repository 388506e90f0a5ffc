// Stage C's picture effects (values 15, 16, 17, 18 and 27) on a full frame,
// headless on the virtual clock with no trace, each beside two plain loops
// over the same pixels: one making the same getpixel and putpixel calls on
// the surface itself (no classic calls, no frame state), and one reading and
// writing the frame's array straight. Goal: each value within 3x of its
// surface-call loop (compare the items_per_second, pixels read per second).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/classic.h"
#include "platform/machine.h"
#include "show/show.h"
#include "show/stage.h"

namespace talvenik {
namespace {

// A headless machine with one frame drawn: the axes and the 599 dots.
struct FullFrame {
  Machine m;
  MachineScope scope{m};
  FrameState f;
  Frame picture;
  FullFrame() {
    m.open_graphics();
    srand(1);
    cleardevice();
    frame_background(f);
    picture = m.surface.pixels;
  }
  // Every pass starts from the same picture.
  void restore() { m.surface.pixels = picture; }
};

// The two ways of the plain loops to reach a pixel.
struct SurfaceCalls {
  Surface& s;
  int get(int x, int y) const { return static_cast<int>(s.getpixel(x, y)); }
  void put(int x, int y, int c) { s.putpixel(x, y, c); }
};
struct ArrayPixels {
  Frame& a;
  int get(int x, int y) const { return a[static_cast<std::size_t>(y * kScreenWidth + x)]; }
  void put(int x, int y, int c) { a[static_cast<std::size_t>(y * kScreenWidth + x)] = static_cast<std::uint8_t>(c & 15); }
};

// The effects as plain loops over their pixels.
struct Mirror {  // value 15
  template <class P> void operator()(P& p) const {
    for (int k = 30; k <= 578; k++)
      for (int j = 30; j <= 440; j++) p.put(k - 1, 471 - j, p.get(k, j));
  }
};
struct Ghost {  // value 16
  template <class P> void operator()(P& p) const {
    for (int k = 30; k <= 584; k++)
      for (int j = 30; j <= 428; j += 2) p.put(k - 1, j - 3, p.get(k, j));
  }
};
struct Recolour {  // value 17
  template <class P> void operator()(P& p) const {
    const int cy = random(16);
    for (int k = 30; k <= 440; k++)
      for (int j = 30; j <= 579; j++) p.put(j, k, cy - p.get(j, k));
  }
};
struct Drip {  // value 18
  template <class P> void operator()(P& p) const {
    for (int k = 30; k <= 440; k++)
      for (int j = 30; j <= 579; j++)
        if (p.get(j, k) >= 7) {
          const int c = random(15) + 1;
          p.put(j, k + 1, c);
          p.put(j, k + 2, c);
        }
  }
};
struct Grid {  // value 27
  template <class P> void operator()(P& p) const {
    const int cy = random(16), cw = random(10) + 2;
    for (int k = 30; k < 441; k += cw)
      for (int j = 30; j <= 579; j++) p.put(j, k, cy - p.get(j, k));
    for (int k = 30; k < 580; k += cw)
      for (int j = 30; j <= 440; j++) p.put(k, j, cy - p.get(k, j));
  }
};

void run_value(benchmark::State& state, int value, long reads) {
  FullFrame frame;
  const StageEntry& entry = stage_c_table().table[static_cast<std::size_t>(value)];
  for (auto _ : state) {
    frame.restore();
    srand(7);
    entry.run(frame.f);
    benchmark::DoNotOptimize(frame.m.surface.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * reads);
}

template <class Access, class Effect>
void run_loop(benchmark::State& state, Effect effect, long reads) {
  FullFrame frame;
  for (auto _ : state) {
    frame.restore();
    srand(7);
    Access pixels{[&]() -> auto& {
      if constexpr (std::is_same_v<Access, SurfaceCalls>) return frame.m.surface;
      else return frame.m.surface.pixels;
    }()};
    effect(pixels);
    benchmark::DoNotOptimize(frame.m.surface.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * reads);
}

// BM_StageC<N>_<name> and its two loops, /surface_calls and /array.
template <class Effect>
void add(int value, const char* name, Effect effect, long reads) {
  const std::string base = "BM_StageC" + std::to_string(value) + "_" + name;
  benchmark::RegisterBenchmark(base.c_str(), [=](benchmark::State& s) { run_value(s, value, reads); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((base + "/surface_calls").c_str(),
                               [=](benchmark::State& s) { run_loop<SurfaceCalls>(s, effect, reads); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((base + "/array").c_str(),
                               [=](benchmark::State& s) { run_loop<ArrayPixels>(s, effect, reads); })
      ->Unit(benchmark::kMillisecond);
}

constexpr long kPlotPixels = 411L * 550;

// The grid reads its rows and columns every cw pixels; cw is the second
// number drawn after srand(7).
long grid_reads() {
  Generator g;
  g.seed(7);
  g.next();
  const long cw = g.next() % 10 + 2;
  return (410 / cw + 1) * 550 + (549 / cw + 1) * 411;
}

const bool registered = [] {
  add(15, "ReverseYMirror", Mirror{}, 549L * 411);
  add(16, "LostReferenceGhost", Ghost{}, 555L * 200);
  add(17, "OffsetZRecolour", Recolour{}, kPlotPixels);
  add(18, "FreezingDrip", Drip{}, kPlotPixels);
  add(27, "OffsetRecolourGrid", Grid{}, grid_reads());
  return true;
}();

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
