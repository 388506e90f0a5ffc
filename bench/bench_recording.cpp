// How big a GIF recording grows: 20 seconds of the show (--run, headless,
// --no-delay, so the clock is the show's own), and every routine of the scene
// libraries back to back, the busiest the show can be, scaled to 20 seconds.
//   MiB_per_20s   the recording's size for 20 seconds of clock time (goal < 2)
//   frames_per_s  GIF frames a second of clock time
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/raster/routine_table.h"
#include "shell/catalogues.h"
#include "shell/program.h"

namespace talvenik {
namespace {

struct Recorded {
  double bytes = 0, centiseconds = 0, frames = 0;
};

// Runs the program with these options and --record, and measures the GIF.
Recorded record(std::vector<std::string> args) {
  const std::string path = "/tmp/talvenik-bench-" + std::to_string(::getpid()) + ".gif";
  args.insert(args.begin(), {"talvenik", "--display", "headless", "--no-delay", "--seed", "1"});
  args.insert(args.end(), {"--record", path});
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  program_main(static_cast<int>(argv.size()), argv.data());
  Recorded r;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) r.bytes = static_cast<double>(st.st_size);
  int error = 0;
  if (GifFileType* f = DGifOpenFileName(path.c_str(), &error)) {
    if (DGifSlurp(f) == GIF_OK) {
      for (int n = 0; n < f->ImageCount; ++n) {
        GraphicsControlBlock c{};
        DGifSavedExtensionToGCB(f, n, &c);
        r.centiseconds += c.DelayTime;
      }
      r.frames = f->ImageCount;
    }
    DGifCloseFile(f, &error);
  }
  ::unlink(path.c_str());
  return r;
}

void report(benchmark::State& state, const Recorded& r) {
  const double seconds = r.centiseconds / 100;
  state.counters["MiB_per_20s"] = seconds > 0 ? r.bytes / (1 << 20) * 20 / seconds : 0;
  state.counters["frames_per_s"] = seconds > 0 ? r.frames / seconds : 0;
}

void BM_RecordShow20s(benchmark::State& state) {
  Recorded r;
  for (auto _ : state) r = record({"--run", "--exit-after", "20"});
  report(state, r);
}
BENCHMARK(BM_RecordShow20s)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecordEveryScene(benchmark::State& state) {
  Recorded total;
  for (auto _ : state) {
    total = {};
    for (const SceneLibrary& library : scene_libraries())
      for (const NamedRoutine& routine : library.routines) {
        std::string call = routine.name;  // with its sample arguments, as the gallery shows it
        for (int a = 0; a < routine.arity; ++a) {
          call += a ? ',' : ':';
          call += std::to_string(routine.sample[static_cast<std::size_t>(a)]);
        }
        const Recorded r = record({"--scene", call});
        total.bytes += r.bytes;
        total.centiseconds += r.centiseconds;
        total.frames += r.frames;
      }
  }
  report(state, total);
}
BENCHMARK(BM_RecordEveryScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
