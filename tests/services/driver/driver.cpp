// A small program for the end-to-end tests of the displays: opens one,
// shows a test card (the 16 colours in a 4 x 4 grid of 160 x 120 blocks,
// colour 0 top left, row by row), then either echoes keys or waits in
// delays, logging what it sees to a file.
//
//   services_driver [--display auto|window|terminal|headless] [--scale N]
//                   [--window-present auto|surface|texture] [--fullscreen] [--no-keyboard] [--pixels symbols|sixel|kitty]
//                   [--mode keys|delays|busy|crash|throw|halt|fill] [--log FILE]
//
// keys:   each getch is logged as "key N"; 'q' closes and exits 0.
// delays: delay(100) forever; a waiting key is logged and 'q' exits 0.
// busy:   one present, then draws forever without ever waiting (a signal
//         can only end it from the handler).
// crash:  one present, then abort(); throw: one present, then an exception
//         nobody catches.
// halt:   when the display cannot open, waits for one key in text mode
//         (getch with no display) before it exits 1.
// fill:   delay(10) forever, each followed by a line of 200 bytes in the log,
//         until a file size limit ends it (SIGXFSZ).
// Every run logs "ready PID" once the card is up and "exit S" at the end.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/displays/displays.h"
#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"

namespace talvenik {
namespace {

std::FILE* g_log = stderr;

void log_line(const std::string& s) {
  std::fprintf(g_log, "%s\n", s.c_str());
  std::fflush(g_log);
}

void draw_test_card(Machine& m) {
  // Written straight into the frame, so the card needs no drawing primitive.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      m.surface.pixels[y * kScreenWidth + x] = to_pixel((y / 120) * 4 + x / 160);
  m.surface.damage.add_all();
}

int echo_keys() {
  for (;;) {
    const int k = getch();
    log_line("key " + std::to_string(k));
    if (k == 'q') return 0;
  }
}

int wait_in_delays() {
  for (;;) {
    delay(100);
    while (kbhit()) {
      const int k = getch();
      log_line("key " + std::to_string(k));
      if (k == 'q') return 0;
    }
  }
}

[[noreturn]] void fill_the_log() {
  for (;;) {
    delay(10);
    log_line(std::string(200, 'x'));
  }
}

[[noreturn]] void draw_without_waiting(Machine& m) {
  delay(1);
  for (std::uint8_t c = 0;; ++c) {
    m.surface.pixels[c] = to_pixel(c);
    m.surface.damage.add(c, 0, c, 0);
  }
}

int run(int argc, char** argv) {
  MachineConfig config;
  config.open_display = open_display;
  config.virtual_clock = false;
  config.display.kind = "auto";
  std::string mode = "keys";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--display") {
      config.display.kind = argv[++i];
    } else if (a == "--scale") {
      config.display.scale = std::atoi(next);
      ++i;
    } else if (a == "--window-present") {
      const std::string v = argv[++i];
      config.display.window_present = v == "surface"   ? WindowPresent::Surface
                                      : v == "texture" ? WindowPresent::Texture
                                                       : WindowPresent::Auto;
    } else if (a == "--fullscreen") {
      config.display.fullscreen = true;
    } else if (a == "--no-keyboard") {  // standard input from /dev/null
      const int null_fd = ::open("/dev/null", O_RDONLY);
      if (null_fd < 0 || ::dup2(null_fd, STDIN_FILENO) < 0) return 2;
      ::close(null_fd);
    } else if (a == "--pixels") {
      const std::string v = argv[++i];
      config.display.terminal_pixels = v == "sixel"   ? TerminalPixels::Sixel
                                       : v == "kitty" ? TerminalPixels::Kitty
                                                      : TerminalPixels::Symbols;
    } else if (a == "--mode") {
      mode = argv[++i];
    } else if (a == "--log") {
      g_log = std::fopen(next, "w");
      if (!g_log) return 2;
      ++i;
    } else {
      std::fprintf(stderr, "services_driver: unknown argument %s\n", a.c_str());
      return 2;
    }
  }

  Machine m(config);
  MachineScope scope(m);
  int status = 0;
  try {
    int driver = DETECT, gmode = 0;
    initgraph(&driver, &gmode, "");
    if (const int r = graphresult(); r != grOk) {
      std::printf("Graphics error: %s\n", grapherrormsg(r));
      if (mode == "halt") {  // as the program does: a key in text mode, then the end
        log_line("ready " + std::to_string(::getpid()));
        getch();
      }
      log_line("exit 1");
      return 1;
    }
    draw_test_card(m);
    log_line("ready " + std::to_string(::getpid()));
    if (mode == "busy") draw_without_waiting(m);
    if (mode == "fill") fill_the_log();
    if (mode == "crash" || mode == "throw") {
      delay(1);
      if (mode == "crash") std::abort();
      throw std::runtime_error("nobody catches this");
    }
    status = mode == "delays" ? wait_in_delays() : echo_keys();
    closegraph();
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  log_line("exit " + std::to_string(status));
  return status;
}

}  // namespace
}  // namespace talvenik

int main(int argc, char** argv) { return talvenik::run(argc, argv); }
