#include "platform/display.h"

namespace talvenik {

std::unique_ptr<Display> open_headless_display();

// TODO(services): window and terminal displays, and the choice of --display auto.
std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error) {
  if (options.kind == DisplayKind::Headless) return open_headless_display();
  if (error) *error = "Device driver file not found";
  return nullptr;
}

}  // namespace talvenik
