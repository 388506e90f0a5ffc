#include "shell/program.h"

#include <cstdio>
#include <optional>

#include "platform/classic.h"
#include "platform/displays/displays.h"
#include "platform/machine.h"
#include "platform/messages.h"
#include "platform/output_file.h"
#include "platform/signals.h"
#include "platform/png/png_file.h"
#include "shell/backdrop.h"
#include "shell/catalogues.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "show/show.h"

namespace talvenik {

namespace {

constexpr const char* kVersion = "talvenik 1.1";
constexpr int kOutputLost = 4;  // a --trace or --screenshot could not be written whole

// Registers the built-in driver and font and opens the graphics surface; when
// it cannot open, reports why on standard output, waits for one key and
// exits with status 1.
void open_graphics() {
  int gdriver, gmode, errorcode;
  registerdriver(vga_driver);
  registerfont(triplex_font);
  gdriver = 0;
  initgraph(&gdriver, &gmode, "");
  errorcode = graphresult();
  if (errorcode != 0) {
    std::printf("Graphics error: %s\n", grapherrormsg(errorcode));
    std::printf("Press any key to halt:");
    std::fflush(stdout);
    getch();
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

// main's steps: start-up, title, menu (or straight to the Run screen), the
// show, the goodbye. The key that ended the show is left unread.
void run_show(const ProgramOptions& o, Screenshot& screenshot) {
  FrameState f;
  open_graphics();
  screenshot.arm();
  show::sd = 300;
  f.cc = 0;
  f.ix = 600.0;
  if (o.speed) show::sd = static_cast<Int>((10 - *o.speed) * 100);
  title_draw();
  delay(500);
  if (o.run)
    run_screen();
  else
    display_menu();
  delay(1000);
  seed_generator(o);
  ShowOptions show = o.show;
  if (screenshot.wanted()) show.before_clear = [&screenshot] { screenshot.keep(); };
  show_loop(f, show);
  screenshot.take();
  goodbye();
}

// --scene: the opening calls and the seeding, the routine (or the frame and
// the stage entry) once, closegraph.
void run_scene(const ProgramOptions& o, Screenshot& screenshot) {
  open_graphics();
  screenshot.arm();
  seed_generator(o);
  if (o.scene.entry) {
    FrameState f;
    run_entry_alone(*o.scene.entry, f);
  } else {
    if (o.backdrop) {
      // Not a call of the routine's: only a note in the trace.
      machine().trace.comment("backdrop");
      machine().surface.pixels = backdrop_picture();
      machine().picture_changed = true;
    }
    o.scene.routine->run(o.scene.args);
  }
  screenshot.take();
  closegraph();
}

int run(const ProgramOptions& o) {
  signals::ignore_broken_pipes();  // a trace into a closed pipe fails like any write
  MachineConfig config;
  config.display = o.display;
  config.open_display = open_display;
  config.virtual_clock = o.no_delay;
  config.keys = o.keys;
  Machine m(config);
  MachineScope scope(m);
  if (!o.trace_path.empty() && !m.trace.open(o.trace_path)) return 2;  // gone since the check: said so
  Screenshot screenshot(o.screenshot_path);
  int status = 0;
  try {
    if (o.action == ProgramOptions::Action::Scene)
      run_scene(o, screenshot);
    else
      run_show(o, screenshot);
  } catch (const ProgramExit& e) {
    screenshot.take();
    status = e.status;
  }
  // The display first, so that lines held while it covered the terminal
  // appear; then the trace's last lines, whose write may fail too.
  m.close_graphics();
  m.trace.close();
  return status == 0 && any_output_failed() ? kOutputLost : status;
}

}  // namespace

int program_main(int argc, const char* const* argv) {
  std::string error;
  const auto options = parse_command_line(argc, argv, &error);
  if (!options) {
    report(error);
    return 2;
  }
  switch (options->action) {
    case ProgramOptions::Action::Help:
      std::fputs(help_text().c_str(), stdout);
      return 0;
    case ProgramOptions::Action::Version:
      std::printf("%s\n", kVersion);
      return 0;
    case ProgramOptions::Action::List:
      print_list(stdout);
      return 0;
    default:
      return run(*options);
  }
}

}  // namespace talvenik
