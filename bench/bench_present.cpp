// The cost of one present, in the window (the way it picks, and a texture
// with SDL's OpenGL and software renderers) and in the terminal (symbols at two sizes, sixel
// and kitty, on a pseudo-terminal whose other side a thread reads), for
// three kinds of change since the last present:
//   still  nothing changed;
//   dot    a small dot moved one pixel (erased, drawn again);
//   whole  every pixel changed (two different pictures in turn).
// Counters, per present:
//   cpu_ms  CPU of the whole process, every thread (libchafa's and SDL's
//           too), without the thread that reads the pseudo-terminal
//   bytes   what the terminal display wrote
// And what libchafa's worker threads cost: a whole picture's symbols at
// 200 x 60, with 1, 2 and 4 threads and its default (one a core).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/bench_support.h"
#include "platform/runtime/display.h"
#include "platform/displays/displays.h"
#include "platform/displays/terminal/terminal_display.h"
#include "platform/raster/surface.h"
#include "platform/displays/terminal/chafa_encoder.h"

namespace talvenik {
namespace {

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

enum Change { kStill, kDot, kWhole };

// A picture like a frame of the show: axes and 600 dots.
void draw_frame(Surface& s, unsigned seed) {
  s.cleardevice();
  s.setcolor(7);
  s.line(30, 30, 30, 440);
  s.line(30, 440, 579, 440);
  for (int i = 0; i < 600; ++i) {
    seed = seed * 1103515245u + 12345u;
    s.setcolor(static_cast<int>(seed >> 16) % 16);
    s.circle(40 + static_cast<int>((seed >> 4) % 530), 35 + static_cast<int>((seed >> 20) % 400), 1);
  }
}

// Presents `change` each iteration and reports the counters; `reader_cpu`
// gives the CPU spent so far by a thread that is not the display's.
template <class ReaderCpu, class Bytes>
void present_loop(benchmark::State& state, Display* d, const std::string& error, Change change,
                  ReaderCpu reader_cpu, Bytes bytes) {
  if (!d) {
    state.SkipWithError(error.c_str());
    return;
  }
  Surface s, pictures[2];
  draw_frame(pictures[0], 1);
  draw_frame(pictures[1], 2);
  s = pictures[0];
  d->present(s);
  s.damage.clear();  // as the machine does after each present
  const double cpu0 = process_cpu_seconds() - reader_cpu();
  const auto bytes0 = bytes();
  std::size_t n = 0;
  for (auto _ : state) {
    ++n;
    if (change == kDot) {
      const int x = 100 + static_cast<int>(n % 400);
      s.setcolor(0);
      s.circle(x - 1, 200, 2);
      s.setcolor(15);
      s.circle(x, 200, 2);
    } else if (change == kWhole) {
      s.cleardevice();
      s.pixels = pictures[n % 2].pixels;
    }
    d->present(s);
    s.damage.clear();
  }
  const double presents = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = (process_cpu_seconds() - reader_cpu() - cpu0) * 1e3 / presents;
  state.counters["bytes"] = static_cast<double>(bytes() - bytes0) / presents;
}

const char* const kChangeNames[] = {"still", "dot", "whole"};

// --- the window: arg 0 as the window picks (here, without a GPU: its own
// pixels, only what changed), 1 a texture with the renderer SDL picks, 2 a
// texture with SDL's software renderer. The X server's share is not counted
// here (bench_window counts both over a whole show).

std::string renderer_name() {
  for (Uint32 id = 1; id < 16; ++id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (!w) continue;
    SDL_Renderer* r = SDL_GetRenderer(w);
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0) return std::string("texture, ") + info.name;
    return "own pixels";
  }
  return "?";
}

void BM_PresentWindow(benchmark::State& state) {
  const auto way = state.range(0);
  if (way == 2) ::setenv("SDL_RENDER_DRIVER", "software", 1);
  DisplayOptions o;
  o.kind = "window";
  o.scale = static_cast<int>(state.range(1));
  o.window_present = way == 0 ? WindowPresent::Auto : WindowPresent::Texture;
  std::string error;
  auto d = open_display(o, &error);
  ::unsetenv("SDL_RENDER_DRIVER");
  const auto change = static_cast<Change>(state.range(2));
  state.SetLabel(renderer_name() + " " + kChangeNames[change]);
  present_loop(state, d.get(), error, change, [] { return 0.0; }, [] { return 0; });
}
BENCHMARK(BM_PresentWindow)
    ->ArgsProduct({{0, 1, 2}, {1, 2}, {kDot, kWhole}})
    ->ArgNames({"way", "scale", "change"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// --- the terminal

// A pseudo-terminal of the given size whose output a thread reads and counts.
class DrainedPty {
 public:
  DrainedPty(int cols, int rows, int cell_width = 0, int cell_height = 0) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_xpixel = static_cast<unsigned short>(cols * cell_width);
    ws.ws_ypixel = static_cast<unsigned short>(rows * cell_height);
    ::ioctl(master_, TIOCSWINSZ, &ws);
    drain_ = std::thread([this] {
      char buf[65536];
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) {
          const ssize_t n = ::read(master_, buf, sizeof buf);
          if (n > 0) bytes_ += static_cast<std::size_t>(n);
        }
        cpu_ = thread_cpu_seconds();
      }
    });
  }
  ~DrainedPty() {
    stop_ = true;
    if (drain_.joinable()) drain_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  int slave() const { return slave_; }
  // Everything written so far, once the reader has caught up.
  std::size_t bytes() {
    for (int i = 0; i < 100; ++i) {
      int pending = 0;
      if (::ioctl(master_, FIONREAD, &pending) != 0 || pending == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return bytes_;
  }
  double reader_cpu() const { return cpu_; }

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> bytes_{0};
  std::atomic<double> cpu_{0};
  std::thread drain_;
};

// Args: columns, rows, pixels (0 symbols, 1 sixel, 2 kitty), change.
void BM_PresentTerminal(benchmark::State& state) {
  const auto pixels = static_cast<int>(state.range(2));
  // Pixel modes are told the cell size (10 x 20), as xterm and kitty tell it.
  const int cell_w = pixels ? 10 : 0, cell_h = pixels ? 20 : 0;
  DrainedPty pty(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), cell_w, cell_h);
  if (pty.slave() < 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  DisplayOptions o;
  o.kind = "terminal";
  o.terminal_pixels = pixels == 1 ? TerminalPixels::Sixel : pixels == 2 ? TerminalPixels::Kitty : TerminalPixels::Symbols;
  std::string error;
  auto d = open_terminal_display(o, pty.slave(), pty.slave(), &error);
  const auto change = static_cast<Change>(state.range(3));
  state.SetLabel(std::string(pixels == 1 ? "sixel " : pixels == 2 ? "kitty " : "symbols ") + kChangeNames[change]);
  present_loop(state, d.get(), error, change, [&] { return pty.reader_cpu(); }, [&] { return pty.bytes(); });
}
BENCHMARK(BM_PresentTerminal)
    ->ArgsProduct({{80}, {25}, {0}, {kStill, kDot, kWhole}})
    ->ArgsProduct({{200}, {60}, {0}, {kStill, kDot, kWhole}})
    ->ArgsProduct({{200}, {60}, {1, 2}, {kDot, kWhole}})
    ->ArgNames({"cols", "rows", "pixels", "change"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Arg: libchafa's threads (-1: its default).
void BM_ChafaWholePicture(benchmark::State& state) {
  chafa_set_n_threads(static_cast<gint>(state.range(0)));
  const TermInfo info(chafa_term_db_get_fallback_info(chafa_term_db_get_default()));
  ChafaEncoder encoder(info.get(), CHAFA_CANVAS_MODE_TRUECOLOR, CHAFA_PIXEL_MODE_SYMBOLS);
  Surface s;
  draw_frame(s, 1);
  ScaledPicture picture;
  picture.resize(160, 60, ChafaEncoder::kSymbolSample, ChafaEncoder::kSymbolSample);  // a 200 x 60 terminal's canvas
  std::vector<int> cells;
  picture.update(s, s.damage, cells);
  CellScreen screen;
  screen.resize(160, 60);
  const double cpu0 = process_cpu_seconds();
  for (auto _ : state) encoder.symbols(picture, cells, screen);
  state.counters["cpu_ms"] = (process_cpu_seconds() - cpu0) * 1e3 / static_cast<double>(state.iterations());
  state.SetLabel(state.range(0) < 0 ? "default threads" : std::to_string(state.range(0)) + " threads");
  chafa_set_n_threads(1);  // as the terminal display has it
}
BENCHMARK(BM_ChafaWholePicture)->Arg(1)->Arg(2)->Arg(4)->Arg(-1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
