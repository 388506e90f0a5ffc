// The saver window: a window someone else made (a screen-saver daemon's, or
// the root window), drawn on with plain Xlib: the picture scaled into an
// XImage the size of its place in the window, of which the part that
// changed is put on the window. Only structure and expose events are
// selected on it: keys and the mouse belong to the daemon.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/runtime/display.h"
#include "platform/displays/saver/saver_display.h"
#include "platform/displays/x11/x_errors.h"
#include "platform/runtime/program_exit.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/picture_scaler.h"
#include "platform/runtime/signals.h"
#include "platform/raster/surface.h"

namespace talvenik {

namespace {

constexpr int kPresentIntervalMs = 16;  // about 60 a second

std::string hex_id(std::uint64_t id) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(id));
  return text;
}

struct Connection {
  ::Display* display = nullptr;
  Window window = 0;
  XWindowAttributes attributes{};
};

// Opens the X connection and reads the window's attributes; on failure sets
// *error and gives the check's answer.
SaverWindowCheck connect(std::uint64_t id, Connection* c, std::string* error) {
  {
    // Xlib says why a server refused us on standard error; ours says it.
    const CaughtStderr caught;
    c->display = XOpenDisplay(nullptr);
    if (!c->display) {
      const char* name = std::getenv("DISPLAY");
      const auto said = caught.lines();
      *error = "cannot reach the X server (DISPLAY " + (name && *name ? escaped(name) : std::string("not set")) + ")" +
               (said.empty() || said[0].empty() ? "" : ": " + said[0]);
      return SaverWindowCheck::NoServer;
    }
  }
  c->window = id ? static_cast<Window>(id) : DefaultRootWindow(c->display);
  x11::missing_window = 0;
  const Status got = XGetWindowAttributes(c->display, c->window, &c->attributes);
  if (!got || x11::missing_window == c->window) {
    *error = hex_id(id) + " is not a window on the X server";
    return SaverWindowCheck::NoSuchWindow;
  }
  if (c->attributes.c_class == InputOnly) {
    *error = "window " + hex_id(id) + " takes input only and cannot be drawn on";
    return SaverWindowCheck::NoSuchWindow;
  }
  return SaverWindowCheck::Usable;
}

class SaverDisplay final : public Display {
 public:
  SaverDisplay(Connection c, XErrorHandler previous, bool fill)
      : d_(c.display), w_(c.window), attributes_(c.attributes), previous_handler_(previous), fill_(fill) {
    width_ = attributes_.width;
    height_ = attributes_.height;
    previous_io_handler_ = XSetIOErrorHandler(x11::note_connection_lost);
    XSetIOErrorExitHandler(d_, x11::carry_on, nullptr);
    XSelectInput(d_, w_, ExposureMask | StructureNotifyMask);
    signals::set_saver_ending(ConnectionNumber(d_));
    gc_ = XCreateGC(d_, w_, 0, nullptr);
    for (std::size_t i = 0; i < colours_.size(); ++i) colours_[i] = pixel_of(default_palette()[i]);
    black_ = pixel_of(0);
  }

  ~SaverDisplay() override {
    signals::set_saver_ending(-1);
    drop_image();
    if (!x11::connection_lost()) {  // else nothing of it is left to free
      XFreeGC(d_, gc_);
      XCloseDisplay(d_);
    }
    XSetErrorHandler(previous_handler_);
    XSetIOErrorHandler(previous_io_handler_);
  }

  // Puts what the surface's damage says changed (everything after an expose
  // or a resize) on the window.
  void present(const Surface& s) override {
    const PictureRect place = fit_picture(width_, height_, fill_);
    if (!image_ || place.width != image_->width || place.height != image_->height) make_image(place);
    place_ = place;
    shown_ = colours_;  // colour 0 shows the background colour
    shown_[0] = colours_[static_cast<std::size_t>(s.bkcolor & kMaxColor)];
    if (redraw_) {
      fill_and_put(s, {0, 0, place.width, place.height});
      draw_bars();
      redraw_ = false;
    } else {
      fill_and_put(s, scaler_.covering(s.damage));
    }
    XFlush(d_);
  }

  void pump(KeyQueue&, int timeout_ms) override {
    if (XPending(d_) == 0 && timeout_ms > 0) {
      pollfd fds[2] = {{ConnectionNumber(d_), POLLIN, 0}, {signals::wake_fd(), POLLIN, 0}};
      if (::poll(fds, fds[1].fd >= 0 ? 2 : 1, timeout_ms) > 0 && fds[1].revents) signals::drain();
    }
    while (XPending(d_) > 0) {
      XEvent ev;
      XNextEvent(d_, &ev);
      handle(ev);
    }
    if (x11::connection_lost()) {
      if (const int status = signals::exit_status()) throw ProgramExit{status};  // the signal shut it
      report("saver window: the connection to the X server was lost");
      throw ProgramExit{1};
    }
    if (x11::missing_window == w_) throw ProgramExit{0};  // the daemon took its window away: the show is over
  }

  int present_interval_ms() const override { return kPresentIntervalMs; }
  bool needs_redraw() const override { return redraw_; }
  bool has_keyboard() const override { return false; }
  const char* name() const override { return "saver window"; }

 private:
  std::uint32_t pixel_of(std::uint32_t argb) {
    XColor c{};
    c.red = static_cast<unsigned short>(((argb >> 16) & 0xFF) * 0x101);
    c.green = static_cast<unsigned short>(((argb >> 8) & 0xFF) * 0x101);
    c.blue = static_cast<unsigned short>((argb & 0xFF) * 0x101);
    c.flags = DoRed | DoGreen | DoBlue;
    return static_cast<std::uint32_t>(XAllocColor(d_, attributes_.colormap, &c) ? c.pixel
                                                                                : BlackPixelOfScreen(attributes_.screen));
  }

  void handle(const XEvent& ev) {
    switch (ev.type) {
      case ConfigureNotify:
        if (ev.xconfigure.window == w_ && (ev.xconfigure.width != width_ || ev.xconfigure.height != height_)) {
          width_ = ev.xconfigure.width;
          height_ = ev.xconfigure.height;
          redraw_ = true;
        }
        break;
      case Expose:
        redraw_ = true;
        break;
      case DestroyNotify:
        if (ev.xdestroywindow.window == w_) x11::missing_window = w_;
        break;
      default:
        break;
    }
  }

  void make_image(const PictureRect& place) {
    drop_image();
    image_ = XCreateImage(d_, attributes_.visual, static_cast<unsigned>(attributes_.depth), ZPixmap, 0, nullptr,
                          static_cast<unsigned>(place.width), static_cast<unsigned>(place.height), 32, 0);
    if (!image_) return;
    data_.assign(static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(place.height), 0);
    image_->data = data_.data();
    const int native = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    direct_ = image_->bits_per_pixel == 32 && image_->byte_order == native;
    // Other pixel formats go through XPutPixel from the values worked out here.
    words_.assign(direct_ ? 0 : static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height), 0);
    scaler_.resize(place.width, place.height);
    redraw_ = true;
  }

  void drop_image() {
    if (!image_) return;
    image_->data = nullptr;  // data_ owns the pixels
    XDestroyImage(image_);
    image_ = nullptr;
  }

  // The image's pixels in r from the picture, then onto the window.
  void fill_and_put(const Surface& s, const PictureRect& r) {
    if (!image_ || r.width <= 0 || r.height <= 0) return;
    if (direct_) {
      scaler_.fill(s, shown_, r, reinterpret_cast<std::uint32_t*>(image_->data), image_->bytes_per_line / 4);
    } else {
      scaler_.fill(s, shown_, r, words_.data(), image_->width);
      for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
          XPutPixel(image_, x, y, words_[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_->width) +
                                         static_cast<std::size_t>(x)]);
    }
    XPutImage(d_, w_, gc_, image_, r.x, r.y, place_.x + r.x, place_.y + r.y, static_cast<unsigned>(r.width),
              static_cast<unsigned>(r.height));
  }

  // Black around the picture.
  void draw_bars() {
    XSetForeground(d_, gc_, black_);
    for (const PictureRect& b : bars_around(place_, width_, height_))
      if (b.width > 0 && b.height > 0)
        XFillRectangle(d_, w_, gc_, b.x, b.y, static_cast<unsigned>(b.width), static_cast<unsigned>(b.height));
  }

  ::Display* d_;
  Window w_;
  XWindowAttributes attributes_;
  XErrorHandler previous_handler_;
  XIOErrorHandler previous_io_handler_ = nullptr;
  bool fill_;  // the largest 4:3 rectangle, else whole-number scales
  GC gc_;
  std::array<std::uint32_t, 16> colours_{};  // pixel values of a 32-bit visual at most
  std::uint32_t black_ = 0;
  int width_ = 0, height_ = 0;
  PictureRect place_;
  XImage* image_ = nullptr;
  std::vector<char> data_;
  bool direct_ = false;  // 32-bit pixels in our byte order: written as words
  std::vector<std::uint32_t> words_;  // !direct_: the image's pixel values
  PictureScaler scaler_;
  std::array<std::uint32_t, 16> shown_{};  // colours_, with colour 0 as the background shows it
  bool redraw_ = true;
};

}  // namespace

SaverWindowCheck check_saver_window(std::uint64_t window, std::string* error) {
  const XErrorHandler previous = XSetErrorHandler(x11::note_error);
  Connection c;
  const SaverWindowCheck answer = connect(window, &c, error);
  if (c.display) XCloseDisplay(c.display);
  XSetErrorHandler(previous);
  return answer;
}

std::unique_ptr<Display> open_saver_display(const DisplayOptions& options, std::string* error) {
  const XErrorHandler previous = XSetErrorHandler(x11::note_error);
  Connection c;
  std::string why;
  if (connect(options.saver_window, &c, &why) != SaverWindowCheck::Usable) {
    if (c.display) XCloseDisplay(c.display);
    XSetErrorHandler(previous);
    if (error) *error = "saver window: " + why;
    return nullptr;
  }
  return std::make_unique<SaverDisplay>(c, previous, options.fit != PictureFit::Whole);
}

}  // namespace talvenik
