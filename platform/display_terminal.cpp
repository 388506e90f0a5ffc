/*
 * Opens nothing: the result is nullptr, with a message if error is non-null.
 */
#include "platform/display.h"

namespace talvenik {

std::unique_ptr<Display> open_terminal_display(const DisplayOptions&, int, int, std::string* error) {
  if (error) *error = "terminal: not available yet";
  return nullptr;
}

}  // namespace talvenik
