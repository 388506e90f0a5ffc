// The terminal display's write path. The picture goes out through a
// description of the terminal of its own, opened again non-blocking, so a
// terminal that stops reading (a stalled ssh session, a paused tmux client)
// never holds a write past an ending signal, and the descriptor the shell
// shares keeps its flags.
#pragma once

#include <string_view>

namespace talvenik {

enum class Sent {
  All,     // every byte was taken
  Gone,    // the terminal hung up or closed
  Ending,  // an ending signal came (or the limit passed) while the terminal took nothing
};

class TerminalOutput {
 public:
  // Writes to the terminal `fd` names (through fd itself, blocking, where
  // it cannot be opened again).
  explicit TerminalOutput(int fd);
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

  int fd() const { return fd_; }
  // Writes all of s, waiting while the terminal's buffer is full; with a
  // limit, for at most limit_ms in all, whatever signals came (the last
  // words before the program ends), else until an ending signal.
  Sent write_all(std::string_view s, int limit_ms = -1) const;
  // Writes what the terminal takes of s at once; async-signal-safe.
  static void write_now(int fd, std::string_view s);

 private:
  int fd_;
  bool own_ = false;
};

}  // namespace talvenik
