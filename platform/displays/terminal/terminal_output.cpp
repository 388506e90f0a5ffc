/*
 * Sends bytes to a terminal so that one that stops reading need not hold up the program's end.
 * Writes use a separate non-blocking descriptor where one can be opened; a full buffer leads to a
 * poll, ended by a time limit or an ending signal. The signal path has its own loop, which never
 * polls.
 */
#include "platform/displays/terminal/terminal_output.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/runtime/signals.h"

namespace talvenik {

TerminalOutput::TerminalOutput(int fd) : fd_(fd) {
  char path[PATH_MAX];
  if (::ttyname_r(fd, path, sizeof path) != 0) return;
  // A new open has its own status flags, so O_NONBLOCK does not reach the descriptor shared with
  // the shell.
  const int own = ::open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (own < 0) return;
  fd_ = own;
  own_ = true;
}

TerminalOutput::~TerminalOutput() {
  if (own_) ::close(fd_);
}

Sent TerminalOutput::write_all(std::string_view s, int limit_ms) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!s.empty()) {
    const ssize_t n = ::write(fd_, s.data(), s.size());
    if (n > 0) {
      s.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) return Sent::Gone;
    if (limit_ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now()).count();
      pollfd p{fd_, POLLOUT, 0};
      // An interrupted poll gives -1 and leaves revents 0, so the write is retried within the time
      // left.
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) == 0) return Sent::Ending;
      if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return Sent::Gone;
      continue;
    }
    // The buffer is full: wait for room or for a signal; only an ending one
    // stops the wait (a resize or a continue is the display's to see later).
    while (!signals::exit_status()) {
      pollfd p[2] = {{fd_, POLLOUT, 0}, {signals::wake_fd(), POLLIN, 0}};
      if (::poll(p, p[1].fd >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) return Sent::Gone;
      if (p[1].revents & POLLIN) signals::drain();
      if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return Sent::Gone;
      if (p[0].revents & POLLOUT) break;
    }
    if (signals::exit_status()) return Sent::Ending;
  }
  return Sent::All;
}

void TerminalOutput::write_now(int fd, std::string_view s) {
  // The code a signal interrupted may still be about to read errno.
  const int saved = errno;
  while (!s.empty()) {
    const ssize_t n = ::write(fd, s.data(), s.size());
    if (n <= 0) break;
    s.remove_prefix(static_cast<std::size_t>(n));
  }
  errno = saved;
}

}  // namespace talvenik
