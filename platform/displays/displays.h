// The displays beside the core, each a unit of its own that links its
// library privately: the window (SDL2) and the terminal (libchafa). The
// program gives open_display to its machine.
#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace talvenik {

// Every display: headless, window, terminal, or auto (a window in a
// graphical session, else the terminal when standard output is one).
std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error);

std::unique_ptr<Display> open_window_display(const DisplayOptions& options, std::string* error);
// A terminal on the given descriptors (input may be -1: no keyboard).
std::unique_ptr<Display> open_terminal_display(const DisplayOptions& options, int in_fd, int out_fd,
                                               std::string* error);

}  // namespace talvenik
