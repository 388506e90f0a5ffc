// What the show costs in a terminal while it animates: a child process on a
// 200 x 60 pseudo-terminal (coloured symbols) runs in real time while this
// process reads and counts what it writes. The CPU is the child's own over
// all its threads, from its rusage.
//   BM_ShowTerminal    the program for a minute: --run, the title, then
//                      the show
//   BM_ScenesTerminal  every scene routine of both libraries once (about a
//                      minute and a half), each over a fresh frame
//                      background and followed by a pause, as the stages
//                      call them
// Counters:
//   cpu_over_wall   the child's CPU time / wall time (goal <= 0.10)
//   bytes_per_s     what the terminal was sent
//   presents_per_s  (scenes only) pictures handed to the display
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/bench_support.h"
#include "platform/runtime/classic.h"
#include "platform/displays/displays.h"
#include "platform/runtime/machine.h"
#include "shell/catalogues.h"
#include "show/show.h"

namespace talvenik {
namespace {

constexpr int kCols = 200, kRows = 60;
constexpr int kShowSeconds = 60;

struct ChildRun {
  double wall = 0, cpu = 0;
  double bytes = 0;
  std::string report;  // what the child wrote to its report pipe
  bool ok = false;
};

// A terminal like most: xterm's name, direct colour, no tmux.
void typical_terminal_environment() {
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("COLORTERM", "truecolor", 1);
  ::unsetenv("TMUX");
}

// Runs child(report_fd) in a new process whose standard input and output
// are a pseudo-terminal of kCols x kRows, reading its output until it ends.
template <class Child>
ChildRun run_on_pty(Child child) {
  ChildRun run;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return run;
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  winsize ws{};
  ws.ws_col = kCols;
  ws.ws_row = kRows;
  ::ioctl(master, TIOCSWINSZ, &ws);
  int report[2];
  if (slave < 0 || ::pipe(report) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(master);
    ::close(report[0]);
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    ::dup2(slave, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::close(slave);
    typical_terminal_environment();
    child(report[1]);
    ::_exit(0);
  }
  ::close(slave);
  ::close(report[1]);
  char buf[65536];
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 200) < 0 && errno != EINTR) break;
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n > 0) {
      run.bytes += static_cast<double>(n);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      break;  // every descriptor of the child's terminal is closed: it ended
    }
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpu = cpu_seconds(usage);
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) run.report.append(buf, static_cast<std::size_t>(n));
  ::close(report[0]);
  ::close(master);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void report_counters(benchmark::State& state, const ChildRun& run) {
  if (!run.ok) {
    state.SkipWithError(("the child failed: " + run.report).c_str());
    return;
  }
  state.SetIterationTime(run.wall);
  state.counters["cpu_over_wall"] = run.cpu / run.wall;
  state.counters["bytes_per_s"] = run.bytes / run.wall;
}

void BM_ShowTerminal(benchmark::State& state) {
  for (auto _ : state) {
    const ChildRun run = run_on_pty([](int) {
      const std::string seconds = std::to_string(kShowSeconds);
      ::execl(TALVENIK_PROGRAM, TALVENIK_PROGRAM, "--display", "terminal", "--pixels", "symbols", "--run",
              "--seed", "1", "--exit-after", seconds.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    });
    report_counters(state, run);
  }
}
BENCHMARK(BM_ShowTerminal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The child's side of BM_ScenesTerminal; reports "PRESENTS" or why it failed.
[[noreturn]] void run_scenes(int report_fd) {
  MachineConfig config;
  config.virtual_clock = false;
  config.display.kind = "terminal";
  config.display.terminal_pixels = TerminalPixels::Symbols;
  config.open_display = open_display;
  count_presents_in_child(config, "no display: ", report_fd, [](Machine&) {
    srand(1);
    FrameState f;
    for (const SceneLibrary& library : scene_libraries())
      for (const NamedRoutine& routine : library.routines) {
        cleardevice();
        frame_background(f);
        routine.run(routine.sample);
        delay(300);
      }
  });
}

void BM_ScenesTerminal(benchmark::State& state) {
  for (auto _ : state) {
    const ChildRun run = run_on_pty(run_scenes);
    report_counters(state, run);
    if (run.ok) state.counters["presents_per_s"] = std::atof(run.report.c_str()) / run.wall;
  }
}
BENCHMARK(BM_ScenesTerminal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
