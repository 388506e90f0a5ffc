// The web page's displays, chosen at build time in place of the desktop's:
// the page's 640 x 480 canvas with the page's keyboard (auto), or no output
// at all (headless, for measuring). Both wait through the page's timers, so
// the show's blocking delays and getch leave the page responsive.
#include <emscripten.h>

#include <vector>

#include "platform/displays/saver/saver_display.h"
#include "platform/displays/web/web_display.h"
#include "platform/raster/surface.h"
#include "platform/displays/web/page_io.h"

namespace talvenik {

namespace {

// The canvas the page laid out for the show (its size and scaling are the
// page's); the page hears that the show has begun, so it can show it.
EM_JS(int, canvas_open, (), {
  const canvas = document.getElementById('screen');
  const context = canvas && canvas.getContext('2d', {alpha: false});
  if (!context) return 0;
  Module.talvenikCanvas = context;
  if (Module.talvenikOpened) Module.talvenikOpened();
  return 1;
});

// The whole picture's bytes, of which the canvas takes the rectangle x, y,
// w, h.
EM_JS(void, canvas_put, (const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  Module.talvenikCanvas.putImageData(new ImageData(bytes, width, height), 0, 0, x, y, w, h);
});

// Presents at most about 60 times a second, only the rectangle that changed
// (the machine asks only when something did); the canvas keeps its picture,
// so nothing needs a redraw, and the page goes on showing the last one when
// the program has ended.
class CanvasDisplay final : public Display {
 public:
  CanvasDisplay() : rgba_(4 * kScreenWidth * kScreenHeight) { web::listen_keys(); }
  ~CanvasDisplay() override { web::forget_keys(); }

  void present(const Surface& s) override {
    const Damage& r = s.damage;
    if (r.empty()) return;
    to_rgba(s, r, &rgba_[4 * static_cast<std::size_t>(r.y0 * kScreenWidth + r.x0)], kScreenWidth);
    canvas_put(rgba_.data(), kScreenWidth, kScreenHeight, r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1);
  }
  void pump(KeyQueue& keys, int timeout_ms) override {
    web::take_keys(keys);
    if (!keys.empty()) timeout_ms = 0;
    waits_.wait(timeout_ms, true);
    web::take_keys(keys);
  }
  int present_interval_ms() const override { return 16; }
  bool keeps_last_picture() const override { return true; }
  bool has_keyboard() const override { return true; }
  const char* name() const override { return "page"; }

 private:
  std::vector<std::uint8_t> rgba_;
  web::PageWaits waits_{16};  // a frame of the page: the canvas keeps up at its pace
};

// No output and no keyboard, as on the desktop, but its waits are the
// page's too: a sleep of the core's would stop the whole page. With nothing
// to draw, its turns can be rarer (each costs the show about half a
// millisecond).
class HeadlessDisplay final : public Display {
 public:
  void present(const Surface&) override {}
  void pump(KeyQueue&, int timeout_ms) override { waits_.wait(timeout_ms, false); }
  int present_interval_ms() const override { return 0; }
  bool has_keyboard() const override { return false; }
  const char* name() const override { return "headless"; }

 private:
  web::PageWaits waits_{50};
};

}  // namespace

std::unique_ptr<Display> open_page_display(const DisplayOptions&, std::string* error) {
  if (canvas_open()) return std::make_unique<CanvasDisplay>();
  if (error) *error = "the page has no canvas 'screen' to draw on";
  return nullptr;
}

std::unique_ptr<Display> open_page_headless_display(const DisplayOptions&, std::string*) {
  return std::make_unique<HeadlessDisplay>();
}

// The page has no X server: there is no saver window to draw on.
SaverWindowCheck check_saver_window(std::uint64_t, std::string* error) {
  if (error) *error = "a web page has no X windows";
  return SaverWindowCheck::NoServer;
}

}  // namespace talvenik
