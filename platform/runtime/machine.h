// The machine the classic calls act on: the surface, the trace, the key queue,
// the clock, the generator and the display. The classic facade uses one
// current machine, as the classic calls expect; a test builds its own and makes
// it current with MachineScope.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/classic_random.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/display.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/program_exit.h"
#include "platform/raster/surface.h"
#include "platform/runtime/trace.h"

namespace talvenik {

struct MachineConfig {
  DisplayOptions display;         // which display initgraph opens
  DisplayOpener open_display = open_core_display;  // and how (the program passes every display)
  bool virtual_clock = true;      // tests and --no-delay; false: real time
  std::vector<ScriptedKey> keys;  // typed-ahead keys (--keys)
  // SIGINT, SIGTERM and SIGHUP end every run through its exit path (the
  // program's own runs, headless with a virtual clock too); when false only
  // a real display or real time takes them, and tests keep the defaults.
  bool take_signals = false;
  // Where the virtual clock's wall time starts (seconds since 1970); unset:
  // the time the machine was made. The real clock always shows real time.
  std::optional<std::time_t> start_time;
};

class Machine {
 public:
  explicit Machine(MachineConfig config = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  MachineConfig config;
  Surface surface;
  Trace trace;
  Generator rng;
  KeyQueue keys;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Display> display;
  int graph_result = 0;
  bool graphics_open = false;
  // Told of every picture the display shows, with the clock's time then
  // (the GIF recording listens here), and at closegraph of a picture drawn
  // since the last present, which the display would have shown next.
  std::function<void(const Surface&, std::int64_t clock_ms)> on_present;

  // Opening and closing the display (initgraph / closegraph).
  void open_graphics();
  void close_graphics();

  // The waits: each pumps display events into the key queue; delay and
  // getch also present the picture when it changed (the surface's damage
  // is not empty; the present takes it) or the display asks for
  // a redraw, as soon as the display's interval allows: later in the same
  // wait if it lasts that long, else in the next one. kbhit only looks: the
  // picture in the middle of a frame is not worth showing. After SIGINT,
  // SIGTERM or SIGHUP every wait throws ProgramExit{128 + signal}.
  //
  // delay is paced by deadlines: each one ends ms after the previous one
  // ended, so the time spent drawing between delays does not add up. The
  // deadline starts again from now when the program fell more than
  // kMaxLagMs behind (a slow terminal, a suspended process) and after a
  // getch that had to wait, so a long look at the menu does not make the
  // following delays vanish.
  void delay(unsigned ms);
  int kbhit();
  int getch();

  // Whether a getch now could ever return: a key queued or typed ahead, a
  // display with a keyboard, or, with no display, a terminal on standard
  // input.
  bool key_can_come() const;

  // Why the display could not open (after a failed open_graphics).
  std::string display_error;

  static constexpr std::int64_t kMaxLagMs = 250;

 private:
  using Steady = std::chrono::steady_clock;

  void deliver_scripted_keys();
  std::optional<std::int64_t> next_scripted_key() const;
  void check_signals() const;
  void install_signals();
  // Pumps events, waiting up to timeout_ms of real time.
  void pump(int timeout_ms);
  bool present_pending() const;
  // Presents a pending picture when the display's interval allows; gives
  // the milliseconds until it will allow it (0: nothing is pending).
  int present_if_due();
  // Waits until the clock reaches t, pumping and presenting.
  void wait_until(std::int64_t t);

  std::size_t next_key_ = 0;           // the first scripted key not yet delivered
  std::optional<std::int64_t> deadline_;
  std::optional<Steady::time_point> last_present_;  // none yet: the first is due at once
  bool signals_installed_ = false;
};

namespace machine_detail {
extern Machine* current;  // set by MachineScope
Machine& fallback();
}  // namespace machine_detail

// The current machine of the classic calls (inline: every call asks).
inline Machine& machine() {
  Machine* const m = machine_detail::current;
  return m ? *m : machine_detail::fallback();
}

// Makes a machine current for its lifetime, restoring the previous one.
class MachineScope {
 public:
  explicit MachineScope(Machine& m);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;

 private:
  Machine* previous_;
};

}  // namespace talvenik
