// Where the picture goes: a window, a terminal, or nowhere. The machine
// presents the surface through this interface and pumps its events into the
// key queue; scenes never see it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace talvenik {

class Surface;
class KeyQueue;

enum class DisplayKind { Auto, Window, Terminal, Headless };

class Display {
 public:
  virtual ~Display() = default;
  // Shows the surface now.
  virtual void present(const Surface& s) = 0;
  // Moves pending events into the queue; handles display keys (fullscreen)
  // itself. Throws ProgramExit when the user closed the display.
  virtual void pump(KeyQueue& keys) = 0;
  // Waits up to timeout_ms for an event (a key, a resize, a close); true when
  // one may have arrived. Headless returns false at once.
  virtual bool wait_event(int timeout_ms) = 0;
  // The shortest gap between two presents (milliseconds).
  virtual int present_interval_ms() const = 0;
  // True when the display needs a present even if the picture did not change
  // (an expose or a resize).
  virtual bool needs_redraw() const { return false; }
  // False for headless: no key can ever arrive from it.
  virtual bool has_keyboard() const = 0;
};

struct DisplayOptions {
  DisplayKind kind = DisplayKind::Headless;
  bool fullscreen = false;
  int scale = 0;
};

// Opens a display; on failure gives nullptr and sets *error.
std::unique_ptr<Display> open_display(const DisplayOptions& options, std::string* error);

}  // namespace talvenik
