#include "platform/runtime/machine.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/runtime/classic.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/signals.h"

namespace talvenik {

Machine* machine_detail::current = nullptr;

namespace {

// A getch with nothing to wake it early still looks up this often.
constexpr int kIdleWaitMs = 1000;

// With no display open (graphics failed) the console is in text mode: one key
// from a terminal on standard input, read without echo, as getch would. A
// signal ends the wait (nothing, then) after the settings are put back.
std::optional<int> read_console_key() {
  if (!::isatty(STDIN_FILENO)) return std::nullopt;
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return std::nullopt;
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char byte = 0;
  ssize_t n = -1;
  while (!signals::exit_status()) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals::wake_fd(), POLLIN, 0}};
    if (::poll(fds, fds[1].fd >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) break;
    if (fds[1].revents) signals::drain();  // a resize, or the ending signal seen above
    if (!fds[0].revents) continue;
    n = ::read(STDIN_FILENO, &byte, 1);
    if (n >= 0 || errno != EINTR) break;
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  if (n != 1) return std::nullopt;
  return byte == '\n' ? kKeyReturn : byte;
}

}  // namespace

Machine::Machine(MachineConfig cfg) : config(std::move(cfg)) {
  clock = config.virtual_clock ? make_virtual_clock(config.start_time.value_or(std::time(nullptr)))
                               : make_real_clock();
  // Keys are delivered in time order; a list may name its times in any order.
  std::stable_sort(config.keys.begin(), config.keys.end(),
                   [](const ScriptedKey& a, const ScriptedKey& b) { return a.at_ms < b.at_ms; });
}

Machine::~Machine() {
  close_graphics();
  trace.close();
  if (signals_installed_) signals::uninstall();
}

Machine& machine_detail::fallback() {
  static Machine fallback;
  return fallback;
}

pixel_detail::Target pixel_detail::current;
Generator* random_detail::current = nullptr;

pixel_detail::Target pixel_detail::fallback() {
  Machine& m = machine_detail::fallback();
  return {&m.surface, &m.trace};
}

Generator& random_detail::fallback() { return machine_detail::fallback().rng; }

namespace {

void make_current(Machine* m) {
  machine_detail::current = m;
  pixel_detail::current = m ? pixel_detail::Target{&m->surface, &m->trace} : pixel_detail::Target{};
  random_detail::current = m ? &m->rng : nullptr;
}

}  // namespace

MachineScope::MachineScope(Machine& m) : previous_(machine_detail::current) { make_current(&m); }
MachineScope::~MachineScope() { make_current(previous_); }

void Machine::open_graphics() {
  close_graphics();
  // A real display or real time means a user who may press Ctrl+C; tests
  // (headless, virtual time) keep the default handlers unless they ask.
  // Installed first, so no signal finds the terminal raw and nobody to put
  // it back.
  if (config.take_signals || config.display.kind != "headless" || !clock->is_virtual()) install_signals();
  display_error.clear();
  display = config.open_display(config.display, &display_error);
  graphics_open = display != nullptr;
  graph_result = graphics_open ? grOk : grNotDetected;
  if (!graphics_open) report(display_error);
  surface.reset();
  deadline_.reset();
  last_present_.reset();
}

void Machine::install_signals() {
  signals::install();
  signals_installed_ = true;
}

void Machine::close_graphics() {
  if (graphics_open && !surface.damage.empty() && on_present) on_present(surface, clock->now_ms());
  if (display && display->keeps_last_picture() && present_pending()) display->present(surface);
  display.reset();
  graphics_open = false;
}

void Machine::check_signals() const {
  if (const int status = signals::exit_status()) throw ProgramExit{status};
}

// Typed-ahead keys go into the queue as it has room; the rest wait their turn
// (a long --keys list is not cut at the queue's 32 bytes).
void Machine::deliver_scripted_keys() {
  const std::int64_t now = clock->now_ms();
  while (next_key_ < config.keys.size() && config.keys[next_key_].at_ms <= now &&
         keys.has_room(config.keys[next_key_].key))
    keys.push(config.keys[next_key_++].key);
}

// A key that waits for room can only go in after a getch, never during a wait.
std::optional<std::int64_t> Machine::next_scripted_key() const {
  if (next_key_ >= config.keys.size() || !keys.has_room(config.keys[next_key_].key)) return std::nullopt;
  return config.keys[next_key_].at_ms;
}

void Machine::pump(int timeout_ms) {
  check_signals();
  deliver_scripted_keys();
  if (display)
    display->pump(keys, timeout_ms);
  else
    signals::sleep_ms(timeout_ms);
  check_signals();
  deliver_scripted_keys();
}

bool Machine::present_pending() const {
  return display && (!surface.damage.empty() || display->needs_redraw());
}

int Machine::present_if_due() {
  if (!present_pending()) return 0;
  // A display that takes every present (headless) never reads the clock:
  // in a web page each reading is a call out of the program.
  const int interval = display->present_interval_ms();
  if (interval > 0 && last_present_) {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - *last_present_).count();
    if (since < interval) return static_cast<int>(interval - since);
  }
  display->present(surface);
  if (on_present) on_present(surface, clock->now_ms());
  surface.damage.clear();
  if (interval > 0) last_present_ = Steady::now();
  return 0;
}

// Each turn pumps (waiting as long as nothing can happen), presents what is
// due, and works out the next moment something can: the deadline, the next
// scripted key, or the end of the display's present interval. A virtual
// clock jumps to the deadline instead of waiting.
void Machine::wait_until(std::int64_t t) {
  int timeout = 0;
  for (;;) {
    pump(timeout);
    const int present_wait = present_if_due();
    const std::int64_t now = clock->now_ms();
    if (now >= t) return;
    if (clock->is_virtual()) {
      clock->sleep_until(t);
      timeout = 0;
      continue;
    }
    std::int64_t wake = t;
    if (present_wait > 0) wake = std::min(wake, now + present_wait);
    if (auto key_at = next_scripted_key()) wake = std::min(wake, *key_at);
    // A delay may be longer than an int of milliseconds: wait in parts.
    timeout = static_cast<int>(std::clamp<std::int64_t>(wake - now, 0, INT_MAX));
  }
}

void Machine::delay(unsigned ms) {
  trace.flush();
  check_signals();
  const std::int64_t now = clock->now_ms();
  if (!deadline_ || now - *deadline_ > kMaxLagMs) deadline_ = now;
  *deadline_ += ms;
  wait_until(*deadline_);
}

int Machine::kbhit() {
  pump(0);
  return keys.empty() ? 0 : 1;
}

bool Machine::key_can_come() const {
  if (!keys.empty() || next_key_ < config.keys.size()) return true;
  return display ? display->has_keyboard() : ::isatty(STDIN_FILENO) == 1;
}

int Machine::getch() {
  bool waited = false;
  int timeout = 0;
  for (;;) {
    pump(timeout);
    if (!keys.empty()) {
      // Keys that never stop coming (a flood) must not stop the picture.
      if (!clock->is_virtual()) present_if_due();
      break;
    }
    waited = true;
    const int present_wait = present_if_due();
    const auto key_at = next_scripted_key();
    if (key_at && clock->is_virtual()) {
      clock->sleep_until(*key_at);
      timeout = 0;
      continue;
    }
    if (!key_at && !display) {
      std::fflush(stdout);
      if (::isatty(STDIN_FILENO)) install_signals();  // Ctrl+C must find the settings put back
      if (const auto key = read_console_key()) return *key;
      check_signals();
    }
    if (!key_at && !(display && display->has_keyboard())) {
      trace.flush();
      close_graphics();  // first: on the terminal's alternate screen the message would vanish
      report("getch is waiting for a key that can never come "
             "(no keyboard on this display and no typed-ahead keys left)");
      throw ProgramExit{3};
    }
    std::int64_t wait = kIdleWaitMs;
    if (key_at) wait = std::min(wait, *key_at - clock->now_ms());
    if (present_wait > 0) wait = std::min<std::int64_t>(wait, present_wait);
    timeout = static_cast<int>(std::max<std::int64_t>(wait, 0));
  }
  if (waited) deadline_.reset();
  return keys.pop();
}

}  // namespace talvenik
