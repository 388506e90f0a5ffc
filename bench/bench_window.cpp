// What the show costs in a window while it animates, the program and the X
// server together: a virtual X server of our own (Xvfb, software OpenGL, as
// on a remote or virtual desktop without a GPU) and a child process that
// runs the show for 20 s in a window at scale 2, each way the window can put
// its picture up (WindowPresent):
//   auto            what the window picks by what its renderer reports (here:
//                   its own pixels, scaled by the program, only what changed)
//   texture_opengl  one texture scaled by SDL's OpenGL renderer at every
//                   present (what the window did before it asked)
//   texture_soft    the same with SDL's software renderer
// Counters:
//   cpu_over_wall   (the child's CPU + the X server's) / wall time; goal <= 0.05
//   program, x      each one's share of that
//   presents_per_s  pictures handed to the display
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "platform/runtime/classic.h"
#include "platform/displays/displays.h"
#include "platform/runtime/machine.h"
#include "platform/runtime/program_exit.h"
#include "show/show.h"

namespace talvenik {
namespace {

constexpr int kShowSeconds = 20;
constexpr int kScale = 2;

// Seconds of CPU a process has used so far, from /proc.
double cpu_of(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  const auto end_of_name = text.rfind(')');  // the name may hold blanks and parentheses
  unsigned long user = 0, system = 0;
  if (end_of_name == std::string::npos ||
      std::sscanf(text.c_str() + end_of_name + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                  &system) != 2)
    return 0;
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// An Xvfb of our own; its display name, or "" when it would not start.
class OwnXServer {
 public:
  OwnXServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    char number[32] = {};
    const ssize_t n = pid_ > 0 ? ::read(fds[0], number, sizeof number - 1) : -1;
    ::close(fds[0]);
    if (n > 0) name_.assign(1, ':').append(number, static_cast<std::size_t>(n - (number[n - 1] == '\n')));
  }
  ~OwnXServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The child: the show in a window for kShowSeconds; writes its presents to
// report_fd, or why it failed.
[[noreturn]] void run_show_in_window(WindowPresent way, int report_fd) {
  MachineConfig config;
  config.virtual_clock = false;
  config.display.kind = "window";
  config.display.scale = kScale;
  config.display.window_present = way;
  config.open_display = open_display;
  const char* const x_display = std::getenv("DISPLAY");
  count_presents_in_child(config, std::string("no window on ") + (x_display ? x_display : "") + ": ", report_fd,
                          [](Machine& m) {
                            srand(1);
                            FrameState f;
                            show::sd = 300;
                            f.ix = 600.0;
                            ShowOptions options;
                            options.end_at_ms = m.clock->now_ms() + kShowSeconds * 1000;
                            show_loop(f, options);
                          });
}

const char* const kWayNames[] = {"auto", "texture_opengl", "texture_soft"};

struct WindowRun {
  bool ok = false;
  std::string report;  // the presents, or why the child failed
  double wall = 0, program = 0, x = 0;
};

// The show in a window on an X server of our own, in a child process.
WindowRun run_once(int way) {
  WindowRun run;
  OwnXServer server;
  int report[2];
  if (server.name().empty() || ::pipe(report) != 0) {
    run.report = "no Xvfb";
    return run;
  }
  const double x0 = cpu_of(server.pid());
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    ::setenv("DISPLAY", server.name().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    if (way == 2)
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
    else
      ::unsetenv("SDL_RENDER_DRIVER");
    run_show_in_window(way == 0 ? WindowPresent::Auto : WindowPresent::Texture, report[1]);
  }
  ::close(report[1]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.program = cpu_seconds(usage);
  run.x = cpu_of(server.pid()) - x0;
  char buf[256];
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) run.report.append(buf, static_cast<std::size_t>(n));
  ::close(report[0]);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Arg: 0 auto, 1 a texture with the renderer SDL picks (OpenGL), 2 a texture
// with SDL's software renderer.
void BM_ShowWindow(benchmark::State& state) {
  const auto way = static_cast<int>(state.range(0));
  state.SetLabel(kWayNames[way]);
  for (auto _ : state) {
    // On a busy machine another new X server may take the same display
    // number at the same moment: a second server then.
    WindowRun run = run_once(way);
    if (!run.ok) run = run_once(way);
    if (!run.ok) {
      state.SkipWithError(("the child failed: " + run.report).c_str());
      return;
    }
    state.SetIterationTime(run.wall);
    state.counters["cpu_over_wall"] = (run.program + run.x) / run.wall;
    state.counters["program"] = run.program / run.wall;
    state.counters["x"] = run.x / run.wall;
    state.counters["presents_per_s"] = std::atof(run.report.c_str()) / run.wall;
  }
}
BENCHMARK(BM_ShowWindow)->DenseRange(0, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace talvenik

BENCHMARK_MAIN();
