#include <unistd.h>

#include <cstdlib>

#include "platform/displays/displays.h"

namespace talvenik {

namespace {

bool graphical_session() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::unique_ptr<Display> open_terminal_on_stdio(const DisplayOptions& options, std::string* error) {
  const int in = ::isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
  return open_terminal_display(options, in, STDOUT_FILENO, error);
}

}  // namespace

std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error) {
  switch (options.kind) {
    case DisplayKind::Headless:
      return open_headless_display();
    case DisplayKind::Window:
      return open_window_display(options, error);
    case DisplayKind::Terminal:
      return open_terminal_on_stdio(options, error);
    case DisplayKind::Saver:
      return open_saver_display(options, error);
    case DisplayKind::Auto:
      break;
  }
  std::string window_error;
  if (graphical_session()) {
    if (auto d = open_window_display(options, &window_error)) return d;
  }
  if (::isatty(STDOUT_FILENO)) return open_terminal_on_stdio(options, error);
  if (error) {
    *error = window_error.empty()
                 ? "no display: no graphical session (DISPLAY, WAYLAND_DISPLAY) and standard output is not a terminal"
                 : window_error + ", and standard output is not a terminal";
  }
  return nullptr;
}

}  // namespace talvenik
