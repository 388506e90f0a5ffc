// Where the picture goes: a window, a terminal, a web page, or nowhere. The
// machine presents the surface through this interface and pumps its events
// into the key queue; scenes never see it. The runtime has the headless
// display; the others, each needing a library, are units of their own in
// platform/displays, listed in its table and linked only into the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace talvenik {

class Surface;
class KeyQueue;

// How the terminal display draws: Auto asks the terminal (sixel, kitty) and
// falls back to coloured symbols.
enum class TerminalPixels { Auto, Symbols, Sixel, Kitty };

class Display {
 public:
  virtual ~Display() = default;
  // Shows the surface now.
  virtual void present(const Surface& s) = 0;
  // Waits up to timeout_ms (0: does not wait) for an event, then moves every
  // pending event into the queue; display keys (fullscreen) are handled here
  // and never queued. Returns early when a signal arrives. Throws
  // ProgramExit when the user closed the display or its output went away.
  virtual void pump(KeyQueue& keys, int timeout_ms) = 0;
  // The shortest gap between two presents (milliseconds).
  virtual int present_interval_ms() const = 0;
  // True when the display needs a present even if the picture did not
  // change (an expose or a resize).
  virtual bool needs_redraw() const { return false; }
  // True when the output goes on showing the last picture after closegraph
  // (a web page's canvas): the machine presents a pending picture before it
  // closes such a display.
  virtual bool keeps_last_picture() const { return false; }
  // False for headless: no key can ever arrive from it.
  virtual bool has_keyboard() const = 0;
  // The display's name for messages: "window", "terminal", "headless",
  // "saver window", "page".
  virtual const char* name() const = 0;
};

struct DisplayOptions {
  // The display's name in the table of displays ("window", "terminal",
  // "saver": a screen-saver daemon's window, or the root window, that
  // someone else made), or "auto"; the runtime alone opens "headless".
  std::string kind = "headless";
  bool fullscreen = false;
  int scale = 0;  // initial window scale; 0: the largest that fits the screen
  TerminalPixels terminal_pixels = TerminalPixels::Auto;
  std::uint64_t saver_window = 0;  // "saver": the X window id; 0 the root window
};

// Where the 640 x 480 picture goes in an output of width x height pixels:
// centred, at the largest integer scale when the output holds the picture at
// least once, else scaled down to fit, keeping its shape (black bars around).
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};
PictureRect fit_picture(int width, int height);

// Opens a display; on failure gives nullptr and sets *error to one line
// saying why. The machine is given one of these: the runtime's own opens
// only the headless display; the program passes the table of displays'
// open_display, which opens them all.
using DisplayOpener = std::unique_ptr<Display> (*)(const DisplayOptions& options, std::string* error);

// No output and no keyboard: the runtime's only display.
std::unique_ptr<Display> open_headless_display();
// The headless display for "headless"; any other kind fails.
std::unique_ptr<Display> open_core_display(const DisplayOptions& options, std::string* error);

}  // namespace talvenik
