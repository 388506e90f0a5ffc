// Where the picture goes: a window, a terminal, a web page, or nowhere. The
// machine presents the surface through this interface and pumps its events
// into the key queue; scenes never see it. The runtime has the headless
// display; the others, each needing a library, are units of their own in
// platform/displays, listed in its table and linked only into the program.
#pragma once

#include <array>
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

// How the window and the saver scale the picture: Whole by whole numbers
// (each picture pixel an N x N square), Fill to the largest 4:3 rectangle
// that fits; Auto fills the screen (full screen, the saver) and keeps whole
// numbers in a window.
enum class PictureFit { Auto, Whole, Fill };

// How the window puts the picture up. Surface: scaled by the program into
// the window's own pixels, sending only what changed (the cheapest where no
// GPU draws: SDL's software renderer, or OpenGL on a software rasteriser);
// Texture: one texture the renderer scales at every present (a GPU). Auto
// picks by what the renderer reports; tests and benchmarks force one.
enum class WindowPresent { Auto, Surface, Texture };

struct DisplayOptions {
  // The display's name in the table of displays ("window", "terminal",
  // "saver": a screen-saver daemon's window, or the root window, that
  // someone else made), or "auto"; the runtime alone opens "headless".
  std::string kind = "headless";
  bool fullscreen = false;
  int scale = 0;  // initial window scale; 0: the largest that fits the screen
  PictureFit fit = PictureFit::Auto;
  WindowPresent window_present = WindowPresent::Auto;
  TerminalPixels terminal_pixels = TerminalPixels::Auto;
  std::uint64_t saver_window = 0;  // "saver": the X window id; 0 the root window
};

// The largest picture a window or a saver shows: nine times 640 x 480, the
// 4:3 part of an 8K screen. A larger output shows it at this size, centred:
// the memory and the time a present takes stay bounded whatever size a
// window is given.
inline constexpr int kMaxPictureWidth = 5760, kMaxPictureHeight = 4320;

// Where the 640 x 480 picture goes in an output of width x height pixels,
// centred with black bars around, at most kMaxPictureWidth x
// kMaxPictureHeight: filling, the largest 4:3 rectangle that fits; else at
// the largest whole-number scale, or scaled down to fit where the output
// cannot hold the picture once.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};
PictureRect fit_picture(int width, int height, bool fill);
// The black bars around a picture at `place` in an output of width x height:
// above, below, left and right of it (some may be empty).
std::array<PictureRect, 4> bars_around(const PictureRect& place, int width, int height);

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
