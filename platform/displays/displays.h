// The displays beside the core, each a unit of its own that links its
// library privately: the window (SDL2), the terminal (libchafa) and the
// saver window (Xlib). The program gives open_display to its machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/display.h"

namespace talvenik {

// Every display: headless, window, terminal, saver window, or auto (a
// window in a graphical session, else the terminal when standard output is
// one).
std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error);

std::unique_ptr<Display> open_window_display(const DisplayOptions& options, std::string* error);
// A terminal on the given descriptors (input may be -1: no keyboard).
std::unique_ptr<Display> open_terminal_display(const DisplayOptions& options, int in_fd, int out_fd,
                                               std::string* error);

// The screen-saver window options.saver_window (0: the root window), made
// by someone else: the show draws on it, follows its size, ends when it is
// destroyed, and takes no keys from it.
std::unique_ptr<Display> open_saver_display(const DisplayOptions& options, std::string* error);

// Asked before anything opens: can the show draw on that window?
enum class SaverWindowCheck { Usable, NoSuchWindow, NoServer };
SaverWindowCheck check_saver_window(std::uint64_t window, std::string* error);

}  // namespace talvenik
