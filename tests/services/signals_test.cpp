// Every signal whose default action ends the process, apart from the three
// that end the program through its own exit path (waits_test.cpp) and
// SIGPIPE (ignored: writes fail instead): the terminal is put back first,
// then the signal takes its default action, so the status still names it.
// Each case runs in a child process, which the signal ends for real.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <string>

#include "platform/runtime/messages.h"
#include "platform/runtime/signals.h"

namespace talvenik {
namespace {

int g_restored_fd = -1;
void note_restore() {
  [[maybe_unused]] auto n = ::write(g_restored_fd, "R", 1);
}

struct Ending {
  bool by_signal = false;  // the child died by the signal raised
  bool restored = false;   // the emergency restore ran first
};

void someone_elses(int) {
  [[maybe_unused]] auto n = ::write(g_restored_fd, "O", 1);
}

// A child process that notes its restores on the pipe `ends`, whose read
// end stays the parent's; 0 in the child, which writes no core file.
pid_t fork_noting_restores(int (&ends)[2]) {
  EXPECT_EQ(::pipe(ends), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::close(ends[0]);
    g_restored_fd = ends[1];
  } else {
    ::close(ends[1]);
  }
  return pid;
}

// Raises sig in a child; with `ours`, after the program's handlers are in,
// over what the child had at its start.
Ending raise_in_child(int sig, bool ours, void (*at_start)(int) = SIG_DFL) {
  int ends[2];
  const pid_t pid = fork_noting_restores(ends);
  if (pid == 0) {
    struct sigaction sa {};
    sa.sa_handler = at_start;
    sigaction(sig, &sa, nullptr);
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_UNBLOCK, &all, nullptr);
    if (ours) {
      signals::install();
      signals::set_emergency_restore(note_restore);
    }
    ::raise(sig);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  char byte = 0;
  Ending e;
  e.restored = ::read(ends[0], &byte, 1) == 1 && byte == 'R';
  ::close(ends[0]);
  e.by_signal = WIFSIGNALED(status) && WTERMSIG(status) == sig;
  return e;
}

bool has_default_action(int sig) {
  struct sigaction now {};
  sigaction(sig, nullptr, &now);
  return !(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_DFL;
}

TEST(FatalSignals, RestoreTheTerminalThenEndTheProcessAsTheyWould) {
  int fatal = 0;
  for (int sig = 1; sig <= SIGRTMAX; ++sig) {
    if (sig == SIGKILL || sig == SIGINT || sig == SIGTERM || sig == SIGHUP || sig == SIGPIPE) continue;
    if (sig == SIGSTOP || sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU) continue;  // these stop it
    if (sig > SIGSYS && sig < SIGRTMIN) continue;  // kept by the C library for its threads
    if (!raise_in_child(sig, false).by_signal) continue;  // its default does not end the process
    ++fatal;
    // A sanitizer may have its own handler for the crash signals; the
    // handler in force before is the one that gets the signal.
    const bool plain = has_default_action(sig);
    const Ending e = raise_in_child(sig, true);
    EXPECT_TRUE(e.restored) << strsignal(sig);
    if (plain) {
      EXPECT_TRUE(e.by_signal) << strsignal(sig);
    }
  }
  EXPECT_GE(fatal, 17 + (SIGRTMAX - SIGRTMIN + 1));  // ALRM, QUIT, USR1, ... and the real-time ones
}

// Ignored at the start (nohup), or someone else's (a profiler's SIGPROF):
// left as it was, and the terminal is not touched.
TEST(FatalSignals, OneIgnoredOrHandledAtTheStartStaysSo) {
  for (void (*at_start)(int) : {SIG_IGN, someone_elses}) {
    for (int sig : {SIGUSR1, SIGQUIT, SIGXFSZ, SIGPROF}) {
      const Ending e = raise_in_child(sig, true, at_start);
      EXPECT_FALSE(e.by_signal) << strsignal(sig);
      EXPECT_FALSE(e.restored) << strsignal(sig);
    }
  }
}

// Lines held while the show covers the terminal (a library's fatal error
// ends the program right after its line) are written once the terminal is
// back, after the restore, before the program ends: by a crash, and by an
// uncaught exception. A flood of lines ends in one saying the rest went.
TEST(FatalSignals, HeldLinesAreWrittenOnceTheTerminalIsBack) {
  struct Case {
    const char* name;
    int lines;
    void (*end)();
    const char* ending;  // the last held line
  };
  const Case cases[] = {
      {"abort", 1, [] { ::raise(SIGABRT); }, "talvenik: last\n"},
      {"uncaught exception", 1, [] { std::terminate(); }, "talvenik: last\n"},
      {"a flood of lines", 1000, [] { ::raise(SIGABRT); }, "talvenik: later lines were dropped\n"},
  };
  for (const Case& c : cases) {
    int ends[2];
    const pid_t pid = fork_noting_restores(ends);
    if (pid == 0) {
      ::dup2(ends[1], STDERR_FILENO);
      signals::install();
      signals::set_emergency_restore(note_restore);
      hold_reports(true);
      report("first");
      for (int k = 1; k < c.lines; ++k) report("line " + std::to_string(k) + std::string(40, '.'));
      report("last");
      c.end();
      ::_exit(0);
    }
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(ends[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(ends[0]);
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(out.rfind("Rtalvenik: first\n", 0), 0u) << c.name << ": " << out.substr(0, 80);
    const std::size_t end = out.find(c.ending);
    ASSERT_NE(end, std::string::npos) << c.name << ": " << out.substr(0, 200);
    EXPECT_LE(end + std::strlen(c.ending), 8192u + 1) << c.name;  // the held lines' buffer, after the "R"
  }
}

}  // namespace
}  // namespace talvenik
