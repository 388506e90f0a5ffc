// The terminal display (libchafa): the picture in coloured symbols, sixels
// or kitty images, the keys read from the terminal.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/display.h"

namespace talvenik {

// A terminal on the given descriptors (input may be -1: no keyboard).
std::unique_ptr<Display> open_terminal_display(const DisplayOptions& options, int in_fd, int out_fd,
                                               std::string* error);
// The terminal on standard output, its keys from standard input when that
// is a terminal too.
std::unique_ptr<Display> open_stdio_terminal_display(const DisplayOptions& options, std::string* error);

}  // namespace talvenik
