#include "platform/runtime/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <exception>
#include <iterator>

#include "platform/runtime/messages.h"

namespace talvenik::signals {

namespace {

constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};
// Signals whose default action ends the process, apart from the ending ones,
// SIGPIPE (ignored: writes fail instead) and SIGALRM (on_alarm). A crash is
// taken also from a handler that was there (a sanitizer's), which then gets
// it; the others only while they have their default action (a profiler's
// SIGPROF stays its own); the real-time signals join them in install().
constexpr int kCrash[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kFatal[] = {SIGQUIT, SIGTRAP, SIGUSR1, SIGUSR2, SIGSTKFLT, SIGXCPU,
                          SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS};
constexpr unsigned kGraceSeconds = 1;  // a wait should come long before this

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

volatile std::sig_atomic_t g_exit_status = 0;
volatile std::sig_atomic_t g_resized = 0;
std::atomic<int> g_stop{0};         // a SIGTSTP for the display to carry out
std::atomic<int> g_continued{0};
std::atomic<bool> g_alarm_ours{false};  // the alarm pending is the grace we set
std::atomic<void (*)()> g_restore{nullptr};
int g_pipe[2] = {-1, -1};
bool g_installed = false;
std::atomic<int> g_saver_connection{-1};  // set_saver_ending

struct sigaction g_previous[NSIG];  // what each signal we took had before
bool g_taken[NSIG] = {};
std::terminate_handler g_previous_terminate = nullptr;

void wake() {
  if (g_pipe[1] >= 0) {
    const int saved = errno;
    const char b = 1;
    [[maybe_unused]] auto n = ::write(g_pipe[1], &b, 1);
    errno = saved;
  }
}

void restore_terminal() {
  if (auto restore = g_restore.load()) restore();
}

// The terminal put back for good: the lines held while the show covered it
// can be read there now.
void restore_terminal_for_good() {
  restore_terminal();
  write_held_reports();
}

void arm_grace() {
  g_alarm_ours = true;
  ::alarm(kGraceSeconds);
}

[[noreturn]] void end_by(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);  // not reached: the default action of an ending signal ends the process
}

[[noreturn]] void leave_now(int status) {
  restore_terminal_for_good();
  if (status == 128 + SIGTERM && g_saver_connection.load() >= 0) end_by(SIGTERM);
  ::_exit(status);
}

// Stops as SIGTSTP's default action would, from a handler or not.
void stop_here() {
  const int saved = errno;
  struct sigaction dfl {}, ours {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &ours);
  sigset_t tstp, old;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  ::raise(SIGTSTP);                          // pending while a handler for it runs,
  sigprocmask(SIG_UNBLOCK, &tstp, &old);     // and taken here: stopped until SIGCONT
  sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  errno = saved;
}

void on_ending(int sig) {
  if (g_exit_status != 0) leave_now(g_exit_status);  // the second one: no more waiting
  // No X call may wait any longer on a server that does not answer: with
  // its connection shut, each fails at once and the exit path runs.
  if (const int fd = g_saver_connection.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
  g_exit_status = 128 + sig;
  arm_grace();
  wake();
}

// Put the terminal back, then let the action in force before (the default,
// or a sanitizer's report) have the signal: raised again, it is taken as
// soon as this handler returns (or, for a fault, when the faulting
// instruction runs again).
void on_fatal(int sig) {
  restore_terminal_for_good();
  sigaction(sig, &g_previous[sig], nullptr);
  ::raise(sig);
}

void on_alarm(int sig) {
  if (!g_alarm_ours.exchange(false)) return on_fatal(sig);  // someone else's alarm
  if (g_exit_status != 0) leave_now(g_exit_status);
  if (g_stop.exchange(0)) {  // the display did not get to it: stop from here
    restore_terminal();
    stop_here();
    g_continued = 1;
    wake();
  }
}

void on_stop(int) {
  if (!g_restore.load()) return stop_here();  // nothing to give back
  g_stop = 1;
  arm_grace();
  wake();
}

void on_continue(int) {
  g_continued = 1;
  wake();
}

[[noreturn]] void on_terminate() {
  restore_terminal_for_good();
  if (g_previous_terminate) g_previous_terminate();
  std::abort();
}

void on_resize(int) {
  g_resized = 1;
  wake();
}

void take(int sig, void (*fn)(int)) {
  struct sigaction sa {};
  sa.sa_handler = fn;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, &g_previous[sig]);
  g_taken[sig] = true;
}

// A fatal signal that was ignored when we started (nohup, a parent's
// choice) stays ignored: raised again it would do nothing.
void take_fatal(int sig, bool from_a_handler) {
  struct sigaction now {};
  if (sigaction(sig, nullptr, &now) != 0) return;
  const bool handled = now.sa_flags & SA_SIGINFO;
  if (!handled && now.sa_handler == SIG_IGN) return;
  if ((handled || now.sa_handler != SIG_DFL) && !from_a_handler) return;
  take(sig, on_fatal);
}

void make_pipe() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace

void install() {
  if (g_installed) return;
  make_pipe();
  for (int sig : kEnding) take(sig, on_ending);
  take(SIGWINCH, on_resize);
  take(SIGALRM, on_alarm);
  take(SIGTSTP, on_stop);
  take(SIGCONT, on_continue);
  for (int sig : kCrash) take_fatal(sig, true);
  for (int sig : kFatal) take_fatal(sig, false);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) take_fatal(sig, false);
  g_previous_terminate = std::set_terminate(on_terminate);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &g_previous[SIGPIPE]);
  g_taken[SIGPIPE] = true;
  g_installed = true;
}

void uninstall() {
  if (!g_installed) return;
  ::alarm(0);  // with the default handler back, a pending alarm would kill us
  g_alarm_ours = false;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_taken[sig]) sigaction(sig, &g_previous[sig], nullptr);
    g_taken[sig] = false;
  }
  std::set_terminate(g_previous_terminate);
  g_installed = false;
}

void ignore_broken_pipes() { std::signal(SIGPIPE, SIG_IGN); }

int exit_status() { return g_exit_status; }

bool take_resize() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

bool take_stop() { return g_stop.exchange(0) != 0; }

void stop_now() { stop_here(); }

bool take_continued() { return g_continued.exchange(0) != 0; }

int wake_fd() {
  make_pipe();
  return g_pipe[0];
}

void drain() {
  if (g_pipe[0] < 0) return;
  char buf[64];
  while (::read(g_pipe[0], buf, sizeof buf) > 0) {
  }
}

void sleep_ms(int ms) {
  if (ms <= 0) return;
  pollfd p{wake_fd(), POLLIN, 0};
  if (::poll(&p, p.fd >= 0 ? 1 : 0, ms) > 0) drain();
}

void set_emergency_restore(void (*restore)()) { g_restore.store(restore); }

void set_saver_ending(int connection_fd) { g_saver_connection.store(connection_fd); }

void end_by_signal(int sig) { end_by(sig); }

void reset_for_tests() {
  g_exit_status = 0;
  g_resized = 0;
  g_stop = 0;
  g_continued = 0;
  g_alarm_ours = false;
  ::alarm(0);
  drain();
}

}  // namespace talvenik::signals
