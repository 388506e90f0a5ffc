// The web page's displays: its canvas, and a headless one whose waits still
// give the page its turn.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/display.h"

namespace talvenik {

std::unique_ptr<Display> open_page_display(const DisplayOptions& options, std::string* error);
std::unique_ptr<Display> open_page_headless_display(const DisplayOptions& options, std::string* error);

}  // namespace talvenik
