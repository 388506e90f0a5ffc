// The screen-saver window display (Xlib).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/display.h"

namespace talvenik {

// The screen-saver window options.saver_window (0: the root window), made
// by someone else: the show draws on it, follows its size, ends when it is
// destroyed, and takes no keys from it.
std::unique_ptr<Display> open_saver_display(const DisplayOptions& options, std::string* error);

// Asked before anything opens: can the show draw on that window?
enum class SaverWindowCheck { Usable, NoSuchWindow, NoServer };
SaverWindowCheck check_saver_window(std::uint64_t window, std::string* error);

}  // namespace talvenik
