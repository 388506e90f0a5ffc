// The window display (SDL2): a resizable window, or the whole screen.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/display.h"

namespace talvenik {

std::unique_ptr<Display> open_window_display(const DisplayOptions& options, std::string* error);

}  // namespace talvenik
