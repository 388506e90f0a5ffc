/*
 * Xlib's callbacks leave what they learn in two variables, the last missing id and a connection
 * flag, which other code reads later.
 */
#include "platform/displays/x11/x_errors.h"

#include <atomic>
#include <string>

#include "platform/runtime/messages.h"

namespace talvenik::x11 {

namespace {

std::atomic<bool> g_connection_lost{false};

}  // namespace

XID missing_window = 0;

int note_error(::Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    // Each such error overwrites the id before it.
    missing_window = error->resourceid;
    return 0;
  }
  char text[160] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  report("X error ignored: " + escaped(text, sizeof text) + " (request " + std::to_string(error->request_code) + ")");
  return 0;
}

int note_connection_lost(::Display*) {
  g_connection_lost = true;
  return 0;
}

void carry_on(::Display*, void*) {}

// Nothing clears the flag: once true, it stays true.
bool connection_lost() { return g_connection_lost; }

}  // namespace talvenik::x11
