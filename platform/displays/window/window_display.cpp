// The window display: SDL2. The picture stands in the middle of the window,
// nearest-neighbour scaled (by whole numbers, or to the largest 4:3
// rectangle: fit_picture), black around it. Where a GPU draws, one
// streaming texture the size of the picture is scaled by the renderer at
// every present; where none does, the program scales the part that changed
// into the window's own pixels and sends only that (WindowPresent).
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/runtime/display.h"
#include "platform/displays/window/window_display.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/program_exit.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/picture_scaler.h"
#include "platform/raster/surface.h"

namespace talvenik {

// x_errors.cpp
void tolerate_late_x_errors();
void watch_x_window(SDL_Window* w);
bool x_connection_lost();
bool x_window_destroyed(const SDL_Event& ev, SDL_Window* w);

namespace {

// Presents at most as often as the screen refreshes; this when it does not say.
constexpr int kDefaultRefreshHz = 60;
// The largest window drawn in, a side: its own pixels are 256 MiB there, and
// OpenGL and the X server give up not far beyond. A window made larger by
// another client (a window manager keeps to the maximum size set here) is
// set back to it and shows nothing meanwhile.
constexpr int kMaxWindowSide = 8192;
// SDL cannot be woken from a signal handler, so a wait looks at the signal
// flags at least this often.
constexpr int kSignalPollMs = 50;

// A key that is not text: the classic code, extended or not; false for keys
// the queue does not take.
bool classic_key(const SDL_Keysym& k, Key* out) {
  switch (k.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: *out = {kKeyReturn, false}; return true;
    case SDLK_ESCAPE: *out = {kKeyEscape, false}; return true;
    case SDLK_BACKSPACE: *out = {8, false}; return true;
    case SDLK_TAB: *out = {9, false}; return true;
    case SDLK_UP: *out = {kScanUp, true}; return true;
    case SDLK_DOWN: *out = {kScanDown, true}; return true;
    case SDLK_LEFT: *out = {kScanLeft, true}; return true;
    case SDLK_RIGHT: *out = {kScanRight, true}; return true;
    case SDLK_HOME: *out = {kScanHome, true}; return true;
    case SDLK_END: *out = {kScanEnd, true}; return true;
    case SDLK_PAGEUP: *out = {kScanPageUp, true}; return true;
    case SDLK_PAGEDOWN: *out = {kScanPageDown, true}; return true;
    case SDLK_INSERT: *out = {kScanInsert, true}; return true;
    case SDLK_DELETE: *out = {kScanDelete, true}; return true;
    case SDLK_F12: *out = {kScanF12, true}; return true;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) {
    *out = {kScanF1 + static_cast<int>(k.sym - SDLK_F1), true};
    return true;
  }
  // Control with a letter gives its control code; plain letters come as text.
  if ((k.mod & KMOD_CTRL) && k.sym >= SDLK_a && k.sym <= SDLK_z) {
    *out = {static_cast<int>(k.sym - SDLK_a) + 1, false};
    return true;
  }
  return false;
}

bool fullscreen_toggle(const SDL_Keysym& k) {
  return k.sym == SDLK_F11 ||
         ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT));
}

// What the renderer reports: true when no GPU draws for it (SDL's software
// renderer, or OpenGL on one of Mesa's software rasterisers).
bool draws_in_software(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;  // opengl, opengles2
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // The renderer's context is current once it is made.
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(kGlRenderer) : nullptr;
  if (!text) return false;
  const std::string_view gl = reinterpret_cast<const char*>(text);
  for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (gl.find(soft) != std::string_view::npos) return true;
  return false;
}

int refresh_interval_ms(SDL_Window* w) {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(w);
  const int hz = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : kDefaultRefreshHz;
  return (1000 + hz - 1) / hz;  // rounded up: never more presents than refreshes
}

class WindowDisplay final : public Display {
 public:
  // r and t are null when the window's own pixels are drawn in.
  WindowDisplay(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t, PictureFit fit)
      : window_(w), renderer_(r), texture_(t), fit_(fit), interval_ms_(refresh_interval_ms(w)) {
    watch_x_window(w);
  }
  ~WindowDisplay() override {
    if (x_connection_lost()) return;  // nothing of it is left to free or to tell
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  void present(const Surface& s) override {
    unsent_.add(s.damage);
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    int w = 0, h = 0;
    if (renderer_)
      SDL_GetRendererOutputSize(renderer_, &w, &h);
    else
      SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w > kMaxWindowSide || h > kMaxWindowSide) return;  // being set back within the limit
    if (renderer_)
      present_texture(s, fit_picture(w, h, filling()), w, h);
    else
      present_surface(s);
    redraw_ = false;
  }

  void pump(KeyQueue& keys, int timeout_ms) override {
    SDL_Event ev;
    int got = timeout_ms > 0 ? SDL_WaitEventTimeout(&ev, std::min(timeout_ms, kSignalPollMs))
                             : SDL_PollEvent(&ev);
    while (got) {
      handle(ev, keys);
      got = SDL_PollEvent(&ev);
    }
    if (x_connection_lost()) {
      report("window: the connection to the X server was lost");
      throw ProgramExit{1};
    }
  }

  int present_interval_ms() const override { return interval_ms_; }
  bool needs_redraw() const override { return redraw_; }
  bool has_keyboard() const override { return true; }
  const char* name() const override { return "window"; }

 private:
  bool filling() const {
    return fit_ == PictureFit::Fill ||
           (fit_ == PictureFit::Auto && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN));
  }

  void present_texture(const Surface& s, const PictureRect& r, int w, int h) {
    upload(s);
    const SDL_Rect dst{r.x, r.y, r.width, r.height};
    if (r.width < w || r.height < h) {  // black bars; otherwise the copy covers everything
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  // Sends the texture the part of the picture that changed since it last
  // had it (SDL uploads only the locked rectangle).
  void upload(const Surface& s) {
    if (unsent_.empty()) return;
    const SDL_Rect rect{unsent_.x0, unsent_.y0, unsent_.x1 - unsent_.x0 + 1, unsent_.y1 - unsent_.y0 + 1};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return;
    // An ARGB8888 texture's rows are whole pixels apart.
    to_argb(s, unsent_, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4);
    SDL_UnlockTexture(texture_);
    unsent_.clear();
  }

  // Scales what changed into the window's pixels (all of it, and the bars,
  // after an expose or a resize) and sends that rectangle only.
  void present_surface(const Surface& s) {
    SDL_Surface* out = SDL_GetWindowSurface(window_);  // made again after a resize
    if (!out || out->format->BytesPerPixel != 4) return;
    const PictureRect place = fit_picture(out->w, out->h, filling());
    if (place != place_) {
      place_ = place;
      scaler_.resize(place.width, place.height);
      redraw_ = true;
    }
    std::array<std::uint32_t, 16> colours;
    const std::array<std::uint32_t, 16> argb = shown_palette(s);
    for (std::size_t i = 0; i < colours.size(); ++i)
      colours[i] = SDL_MapRGB(out->format, static_cast<Uint8>(argb[i] >> 16), static_cast<Uint8>(argb[i] >> 8),
                              static_cast<Uint8>(argb[i]));
    const PictureRect r = redraw_ ? PictureRect{0, 0, place.width, place.height} : scaler_.covering(unsent_);
    unsent_.clear();
    if (r.width <= 0 || r.height <= 0) return;
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
    const std::ptrdiff_t pitch = out->pitch / 4;
    std::uint32_t* origin = static_cast<std::uint32_t*>(out->pixels) + place.y * pitch + place.x;
    scaler_.fill(s, colours, r, origin, pitch);
    if (redraw_) {
      for (const PictureRect& b : bars_around(place, out->w, out->h)) {
        const SDL_Rect bar{b.x, b.y, b.width, b.height};
        if (b.width > 0 && b.height > 0) SDL_FillRect(out, &bar, SDL_MapRGB(out->format, 0, 0, 0));
      }
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    if (redraw_) {
      SDL_UpdateWindowSurface(window_);
    } else {
      const SDL_Rect changed{place.x + r.x, place.y + r.y, r.width, r.height};
      SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
  }

  // A window made larger than the limit is set back within it (a window
  // manager keeps to the maximum size; another client need not).
  void keep_within_limit() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if ((w > kMaxWindowSide || h > kMaxWindowSide) && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN))
      SDL_SetWindowSize(window_, std::min(w, kMaxWindowSide), std::min(h, kMaxWindowSide));
  }

  void handle(const SDL_Event& ev, KeyQueue& keys) {
    switch (ev.type) {
      case SDL_QUIT:
        throw ProgramExit{0};
      case SDL_SYSWMEVENT:
        if (x_window_destroyed(ev, window_)) throw ProgramExit{0};  // as if closed
        break;
      case SDL_WINDOWEVENT:
        redraw_ = true;  // exposed, resized, restored, shown: draw again
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) keep_within_limit();
        if (ev.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) interval_ms_ = refresh_interval_ms(window_);
        break;
      case SDL_RENDER_TARGETS_RESET:
        unsent_.add_all();  // the texture's contents are gone
        redraw_ = true;
        break;
      case SDL_KEYDOWN: {
        Key k;
        if (fullscreen_toggle(ev.key.keysym)) {
          if (!ev.key.repeat) toggle_fullscreen();
        } else if (classic_key(ev.key.keysym, &k)) {
          keys.push(k);
        }
        break;
      }
      case SDL_TEXTINPUT:
        for (const char* p = ev.text.text; *p; ++p) {
          const auto c = static_cast<unsigned char>(*p);
          if (c >= 0x20 && c < 0x7F) keys.push({c, false});
        }
        break;
      default:
        break;
    }
  }

  void toggle_fullscreen() {
    const bool now_full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, now_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(now_full ? SDL_ENABLE : SDL_DISABLE);
    redraw_ = true;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  PictureFit fit_;
  int interval_ms_;
  Damage unsent_{0, 0, kScreenWidth - 1, kScreenHeight - 1};  // the output starts with nothing
  bool redraw_ = true;
  PictureRect place_;     // the window's own pixels: where the picture stands
  PictureScaler scaler_;  // and how it is scaled there
};

int initial_scale(const DisplayOptions& options) {
  if (options.scale > 0) return options.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / kScreenWidth, usable.h / kScreenHeight));
}

std::unique_ptr<Display> fail(std::string* error, const char* what) {
  if (error) *error = std::string("window: ") + what + ": " + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  return nullptr;
}

// Why no video driver with a screen came up: what the session lacks, with
// the first thing the libraries said of it (Xlib's "Authorization required,
// ..."; libwayland's line about XDG_RUNTIME_DIR matters only where there is
// a Wayland session), else SDL's own error.
std::string no_screen_reason(const CaughtStderr& caught) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool on_x = x && *x, on_wayland = !on_x && wayland && *wayland;
  if (!on_x && !on_wayland) return "no graphical session (DISPLAY and WAYLAND_DISPLAY are not set)";
  std::string why = on_x ? "cannot reach the X server (DISPLAY " + escaped(x) + ")"
                         : "cannot reach the Wayland compositor (WAYLAND_DISPLAY " + escaped(wayland) + ")";
  for (const std::string& line : caught.lines()) {
    if (line.empty() || (on_x && line.find("XDG_RUNTIME_DIR") != std::string::npos)) continue;
    return why + ": " + line;
  }
  const std::string sdl = escaped(SDL_GetError(), 100);
  return sdl.empty() ? why : why + ": " + sdl;
}

}  // namespace

std::unique_ptr<Display> open_window_display(const DisplayOptions& options, std::string* error) {
  // SDL and the libraries under it (Xlib, libwayland, Mesa) write lines of
  // their own while a window opens; ours says what a user needs of them.
  const CaughtStderr caught;
  // Our own handlers end the program cleanly; SDL's would turn a signal into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // The software renderer draws into the window's own framebuffer; by
  // default SDL would route that through OpenGL, which without a GPU is a
  // second software renderer behind the first.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  tolerate_late_x_errors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_SetError("%s", no_screen_reason(caught).c_str());
    return fail(error, "cannot open a window");
  }
  // Without a screen SDL falls back to drivers that show nothing; a window
  // nobody can see is no window, unless someone asked for that driver.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
    SDL_ClearError();  // the offscreen driver's start is no reason
    SDL_SetError("%s", no_screen_reason(caught).c_str());
    return fail(error, "cannot open a window");
  }

  const int scale = initial_scale(options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* w = SDL_CreateWindow("talvenik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kScreenWidth * scale, kScreenHeight * scale, flags);
  if (!w) return fail(error, "cannot open a window");
  SDL_SetWindowMinimumSize(w, kScreenWidth / 4, kScreenHeight / 4);
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);

  SDL_SetWindowMaximumSize(w, kMaxWindowSide, kMaxWindowSide);

  // The renderer says whether a GPU draws; without one, the window's own
  // pixels cost less.
  WindowPresent way = options.window_present;
  SDL_Renderer* r = nullptr;
  if (way != WindowPresent::Surface) {
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (way == WindowPresent::Auto) way = !r || draws_in_software(r) ? WindowPresent::Surface : WindowPresent::Texture;
  }
  if (way == WindowPresent::Surface) {
    if (r) SDL_DestroyRenderer(r);
    const SDL_Surface* out = SDL_GetWindowSurface(w);
    if (out && out->format->BytesPerPixel == 4)
      return std::make_unique<WindowDisplay>(w, nullptr, nullptr, options.fit);
    if (options.window_present == WindowPresent::Surface) {
      SDL_DestroyWindow(w);
      return fail(error, "no 32-bit window surface");
    }
    r = SDL_CreateRenderer(w, -1, 0);  // another pixel format: the renderer converts
  }
  if (!r) {
    SDL_DestroyWindow(w);
    return fail(error, "no renderer");
  }
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     kScreenWidth, kScreenHeight);
  if (!t) {
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    return fail(error, "no texture");
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);  // the picture is opaque: copy, do not blend
  return std::make_unique<WindowDisplay>(w, r, t, options.fit);
}

}  // namespace talvenik
