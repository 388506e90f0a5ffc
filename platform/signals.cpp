/*
 * Turns asynchronous signals into state that ordinary code polls. Handlers set flags and write to
 * the pipe; exit_status() and take_resize() read the flags, while sleep_ms() or a poll of
 * wake_fd() ends early. The first ending signal starts an alarm, and the alarm or a second ending
 * signal leaves at once with the first one's status. install() saves the earlier handlers for
 * uninstall() to put back.
 */
#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <exception>

namespace talvenik::signals {

namespace {

constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr unsigned kGraceSeconds = 1;  // a wait should come long before this

volatile std::sig_atomic_t g_exit_status = 0;
volatile std::sig_atomic_t g_resized = 0;
std::atomic<void (*)()> g_restore{nullptr};
int g_pipe[2] = {-1, -1};
bool g_installed = false;

struct sigaction g_previous[4];  // kEnding..., then SIGWINCH
struct sigaction g_previous_pipe, g_previous_alarm;
struct sigaction g_previous_fatal[std::size(kFatal)];
std::terminate_handler g_previous_terminate = nullptr;

void wake() {
  if (g_pipe[1] >= 0) {
    // A handler may interrupt code that is about to read errno, so the write must not change it. A
    // full pipe makes the write fail without blocking, and its unread bytes already wake the poll.
    const int saved = errno;
    const char b = 1;
    [[maybe_unused]] auto n = ::write(g_pipe[1], &b, 1);
    errno = saved;
  }
}

[[noreturn]] void leave_now(int status) {
  if (auto restore = g_restore.load()) restore();
  ::_exit(status);
}

void on_ending(int sig) {
  if (g_exit_status != 0) leave_now(g_exit_status);  // the second one: no more waiting
  // SIGINT (2) gives 130 and SIGTERM (15) gives 143. The value is stored before the alarm starts,
  // since on_alarm() acts only when it is nonzero.
  g_exit_status = 128 + sig;
  ::alarm(kGraceSeconds);
  wake();
}

void on_alarm(int) {
  if (g_exit_status != 0) leave_now(g_exit_status);
}

// A crash: put the terminal back, then let the previous handler (the
// default, or a sanitizer's report) have the signal.
void on_fatal(int sig) {
  if (auto restore = g_restore.load()) restore();
  for (std::size_t i = 0; i < std::size(kFatal); ++i)
    if (kFatal[i] == sig) sigaction(sig, &g_previous_fatal[i], nullptr);
  // The signal is blocked while its own handler runs, so this one stays pending and reaches the
  // action just put back once on_fatal() returns.
  std::raise(sig);
}

[[noreturn]] void on_terminate() {
  if (auto restore = g_restore.load()) restore();
  if (g_previous_terminate) g_previous_terminate();
  std::abort();
}

void on_resize(int) {
  g_resized = 1;
  wake();
}

void set_handler(int sig, void (*fn)(int), struct sigaction* previous) {
  struct sigaction sa {};
  sa.sa_handler = fn;
  sigemptyset(&sa.sa_mask);
  // Interrupted reads and writes resume, but poll() is not restarted, so waits still end early.
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, previous);
}

void make_pipe() {
  // An existing pipe is kept, so wake_fd() may be called before install() and its descriptor
  // outlives uninstall().
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace

void install() {
  if (g_installed) return;
  // The pipe comes first, so a signal arriving right after its handler is set can already wake a
  // poll.
  make_pipe();
  for (int i = 0; i < 3; ++i) set_handler(kEnding[i], on_ending, &g_previous[i]);
  set_handler(SIGWINCH, on_resize, &g_previous[3]);
  set_handler(SIGALRM, on_alarm, &g_previous_alarm);
  for (std::size_t i = 0; i < std::size(kFatal); ++i) set_handler(kFatal[i], on_fatal, &g_previous_fatal[i]);
  g_previous_terminate = std::set_terminate(on_terminate);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &g_previous_pipe);
  g_installed = true;
}

void uninstall() {
  if (!g_installed) return;
  ::alarm(0);  // with the default handler back, a pending alarm would kill us
  for (int i = 0; i < 3; ++i) sigaction(kEnding[i], &g_previous[i], nullptr);
  sigaction(SIGWINCH, &g_previous[3], nullptr);
  sigaction(SIGALRM, &g_previous_alarm, nullptr);
  sigaction(SIGPIPE, &g_previous_pipe, nullptr);
  for (std::size_t i = 0; i < std::size(kFatal); ++i) sigaction(kFatal[i], &g_previous_fatal[i], nullptr);
  std::set_terminate(g_previous_terminate);
  g_installed = false;
}

int exit_status() { return g_exit_status; }

bool take_resize() {
  if (!g_resized) return false;
  // Several resizes before one call count as a single one.
  g_resized = 0;
  return true;
}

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
  // A byte written just before the poll ends it at once, so that signal is not slept through.
  // Without a pipe this is a plain timed sleep.
  if (::poll(&p, p.fd >= 0 ? 1 : 0, ms) > 0) drain();
}

void set_emergency_restore(void (*restore)()) { g_restore.store(restore); }

void reset_for_tests() {
  g_exit_status = 0;
  g_resized = 0;
  ::alarm(0);
  drain();
}

}  // namespace talvenik::signals
