// The cost of one present: the window (whatever renderer SDL picks; under
// Xvfb the software one) and the terminal (libchafa symbols, on a
// pseudo-terminal whose other side is read and thrown away).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/displays/displays.h"
#include "platform/display.h"
#include "platform/surface.h"

namespace talvenik {
namespace {

// A picture with something in every row, changed a little each frame.
Surface busy_surface() {
  Surface s;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) s.pixels[i] = static_cast<std::uint8_t>((i / 7 + i / 6400) % 16);
  return s;
}

// Presents a picture that changes by one pixel each time.
void present_loop(benchmark::State& state, Display* d, const std::string& error) {
  if (!d) {
    state.SkipWithError(error.c_str());
    return;
  }
  Surface s = busy_surface();
  std::size_t i = 0;
  for (auto _ : state) {
    s.pixels[i++ % s.pixels.size()] ^= 1;
    d->present(s);
  }
}

void BM_PresentWindow(benchmark::State& state) {
  ::setenv("SDL_RENDER_DRIVER", "software", 0);
  DisplayOptions o;
  o.kind = DisplayKind::Window;
  o.scale = static_cast<int>(state.range(0));
  std::string error;
  auto d = open_display(o, &error);
  present_loop(state, d.get(), error);
}
BENCHMARK(BM_PresentWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A pseudo-terminal of the given size whose output is drained by a thread.
class DrainedPty {
 public:
  DrainedPty(int cols, int rows) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(master_, TIOCSWINSZ, &ws);
    drain_ = std::thread([this] {
      char buf[65536];
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) {
          [[maybe_unused]] auto n = ::read(master_, buf, sizeof buf);
        }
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

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<bool> stop_{false};
  std::thread drain_;
};

void BM_PresentTerminal(benchmark::State& state) {
  DrainedPty pty(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (pty.slave() < 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  DisplayOptions o;
  o.kind = DisplayKind::Terminal;
  o.terminal_pixels = TerminalPixels::Symbols;
  std::string error;
  auto d = open_terminal_display(o, pty.slave(), pty.slave(), &error);
  present_loop(state, d.get(), error);
}
BENCHMARK(BM_PresentTerminal)->Args({80, 25})->Args({160, 50})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
