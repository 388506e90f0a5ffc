#include "shell/program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/runtime/classic.h"
#include "platform/displays/displays.h"
#include "platform/displays/saver/saver_display.h"
#include "platform/outputs/gif/gif_recording.h"
#include "platform/runtime/machine.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/signals.h"
#include "platform/outputs/png/png_file.h"
#include "shell/backdrop.h"
#include "shell/catalogues.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "show/show.h"

namespace talvenik {

namespace {

// An output could not be written whole: a --trace, --screenshot or --record
// file, or standard output for --help, --version and --list.
constexpr int kOutputLost = 4;

// Registers the built-in driver and font and opens the graphics surface;
// gives graphresult's code.
int open_graphics_surface() {
  int gdriver, gmode;
  registerdriver(vga_driver);
  registerfont(triplex_font);
  gdriver = 0;
  initgraph(&gdriver, &gmode, "");
  return graphresult();
}

// Opens the graphics surface; when it cannot open, reports why on standard
// output, waits for one key and exits with status 1. Where no key can come
// (no terminal, nothing typed ahead) the prompt waits for nothing: the
// status stays the one of a display that cannot open. What follows the
// prompt starts on a line of its own.
void open_graphics() {
  const int errorcode = open_graphics_surface();
  if (errorcode != 0) {
    std::printf("Graphics error: %s\n", grapherrormsg(errorcode));
    std::printf("Press any key to halt:");
    std::fflush(stdout);
    try {
      if (machine().key_can_come()) getch();
    } catch (const ProgramExit&) {  // a signal ended the wait
      std::printf("\n");
      throw;
    }
    std::printf("\n");
    exit(1);
  }
}

void seed_generator(const ProgramOptions& o) {
  if (o.seed)
    srand(*o.seed);
  else
    randomize();
}

// --screenshot: written once, at the show's end (the picture its last frame
// left, which the loop's final clear wiped from the screen) or else when the
// program ends (the screen as it is).
class Screenshot {
 public:
  explicit Screenshot(std::string path) : path_(std::move(path)) {}
  bool wanted() const { return !path_.empty(); }
  void arm() { armed_ = true; }  // graphics are open: there is a picture
  void keep() { kept_ = machine().surface; }
  void take() {
    if (!wanted() || !armed_) return;
    armed_ = false;
    write_png(kept_ ? *kept_ : machine().surface, path_.c_str());  // a failure says so itself
  }

 private:
  std::string path_;
  bool armed_ = false;
  std::optional<Surface> kept_;
};

void goodbye() {
  setcolor(2);
  settextstyle(1, 0, 1);
  moveto(45, 40);
  outtext("Thanks for using!");
  title_draw();
  delay(1200);
  closegraph();
}

// The settings made before the title: the pause between stages and the dot
// colour and limit; --speed as if chosen on the speed page.
void start_settings(FrameState& f, const ProgramOptions& o) {
  show::sd = 300;
  f.cc = 0;
  f.ix = 600.0;
  if (o.speed) show::sd = static_cast<Int>((10 - *o.speed) * 100);
}

// The seeding and the frame loop, the screenshot kept at its end.
void seed_and_show(FrameState& f, const ProgramOptions& o, Screenshot& screenshot) {
  seed_generator(o);
  ShowOptions show = o.show;
  if (screenshot.wanted()) show.before_clear = [&screenshot] { screenshot.keep(); };
  show_loop(f, show);
  screenshot.take();
}

// The whole run: start-up, title, menu (or straight to the Run screen), the
// show, the goodbye. The key that ended the show is left unread.
void run_show(const ProgramOptions& o, Screenshot& screenshot) {
  FrameState f;
  open_graphics();
  screenshot.arm();
  start_settings(f, o);
  title_draw();
  delay(500);
  if (o.run)
    run_screen();
  else
    display_menu();
  delay(1000);
  seed_and_show(f, o, screenshot);
  goodbye();
}

// Screen-saver mode: the show at once on the saver window, with no title,
// menu or goodbye, from the state they leave. Nobody reads a report there:
// the one line the display gave on standard error says why it cannot open.
void run_saver(const ProgramOptions& o, Screenshot& screenshot) {
  FrameState f;
  if (open_graphics_surface() != 0) exit(1);
  screenshot.arm();
  start_settings(f, o);
  set_show_start(machine().surface);
  seed_and_show(f, o, screenshot);
  closegraph();
}

// --scene: the opening calls and the seeding, the routine (or the frame and
// the stage entry) once from the state the show starts in, closegraph.
void run_scene(const ProgramOptions& o, Screenshot& screenshot) {
  open_graphics();
  screenshot.arm();
  set_show_start(machine().surface);
  seed_generator(o);
  if (o.scene.entry) {
    FrameState f;
    run_entry_alone(*o.scene.entry, f);
  } else {
    if (o.backdrop) {
      // Not a call of the routine's: only a note in the trace.
      machine().trace.comment("backdrop");
      machine().surface.pixels = backdrop_picture();
      machine().surface.damage.add_all();
    }
    o.scene.routine->run(o.scene.args);
  }
  screenshot.take();
  closegraph();
}

// --record: the GIF hears of every picture the display shows and is
// finished (its last frame and its end) when the program ends, however it
// ends.
class Recording {
 public:
  Recording(Machine& m, std::unique_ptr<GifRecording> gif) : m_(m), gif_(std::move(gif)) {
    if (gif_) m_.on_present = [this](const Surface& s, std::int64_t ms) { gif_->add(s, ms); };
  }
  ~Recording() { finish(); }
  void finish() {
    m_.on_present = nullptr;
    if (gif_) gif_->finish(m_.clock->now_ms());
    gif_.reset();
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

 private:
  Machine& m_;
  std::unique_ptr<GifRecording> gif_;
};

// Screen-saver mode needs a window to draw on before anything opens: status
// 2 when the one named is not there (bad input), 1 without an X server.
int saver_window_status(const ProgramOptions& o) {
  std::string why;
  const SaverWindowCheck check = check_saver_window(o.display.saver_window, &why);
  if (check == SaverWindowCheck::Usable) return 0;
  report(o.saver_from + ": " + why);
  return check == SaverWindowCheck::NoSuchWindow ? 2 : 1;
}

int run(const ProgramOptions& o) {
  signals::ignore_broken_pipes();  // a trace into a closed pipe fails like any write
  const bool saver = o.display.kind == "saver";
  if (saver) {
    if (const int status = saver_window_status(o)) return status;
  }
  MachineConfig config;
  config.display = o.display;
  config.open_display = open_display;
  config.virtual_clock = o.no_delay;
  config.take_signals = true;  // a headless --no-delay recording ends by its exit path too
  config.keys = o.keys;
  // The GIF first: writing its head may fail where the path looked
  // writable (a full disk), before anything else is made.
  std::unique_ptr<GifRecording> gif;
  if (!o.record_path.empty() && !(gif = GifRecording::open(o.record_path))) return 2;  // it said why
  Machine m(config);
  MachineScope scope(m);
  if (!o.trace_path.empty() && !m.trace.open(o.trace_path)) return 2;  // gone since the check: said so
  Recording recording(m, std::move(gif));
  Screenshot screenshot(o.screenshot_path);
  int status = 0;
  try {
    if (o.action == ProgramOptions::Action::Scene)
      run_scene(o, screenshot);
    else if (saver)
      run_saver(o, screenshot);
    else
      run_show(o, screenshot);
  } catch (const ProgramExit& e) {
    screenshot.take();
    status = e.status;
  }
  // The display first, so that lines held while it covered the terminal
  // appear (and the recording has its last picture); then the recording's
  // end and the trace's last lines, whose writes may fail too.
  m.close_graphics();
  recording.finish();
  m.trace.close();
  // SIGTERM is how a screen-saver daemon ends the show it started, and it
  // takes any other end (a status, even 0) as a failure.
  if (saver && status == 128 + SIGTERM) {
    std::fflush(nullptr);
    signals::end_by_signal(SIGTERM);
  }
  return status == 0 && any_output_failed() ? kOutputLost : status;
}

// --help, --version and --list: what they print must arrive whole; a write
// that fails (a full disk, a closed output or pipe) says so in one line.
int print_out(const char* what, void (*print)(std::FILE* out)) {
  print(stdout);
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  report(std::string(what) + ": cannot write to standard output: " + std::strerror(errno ? errno : EIO));
  return kOutputLost;
}

}  // namespace

int program_main(int argc, const char* const* argv) {
  std::string error;
  auto options = parse_command_line(argc, argv, &error);
  if (options && !apply_saver_environment(*options, std::getenv("XSCREENSAVER_WINDOW"), &error)) options.reset();
  if (!options) {
    report(error);
    return 2;
  }
  switch (options->action) {
    case ProgramOptions::Action::Help:
      return print_out("--help", [](std::FILE* out) { std::fputs(help_text().c_str(), out); });
    case ProgramOptions::Action::Version:
      return print_out("--version", [](std::FILE* out) { std::fprintf(out, "%s\n", kVersion); });
    case ProgramOptions::Action::List:
      return print_out("--list", print_list);
    default:
      return run(*options);
  }
}

}  // namespace talvenik
