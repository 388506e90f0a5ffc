// The screen-saver daemon's side of the saver tests, and a small X client
// for the window tests, with plain Xlib:
//   saver_host window W H         makes a plain grey W x H window, maps it,
//                                 prints "window ID", "pixmap ID" (not a
//                                 window) and "input-only ID", then stays
//                                 until it is killed
//   saver_host resize ID W H      resizes a window (an ID may be "root"),
//   saver_host move ID X Y        moves it, as another client may
//   saver_host size ID            prints its size, "WxH"
//   saver_host destroy ID         destroys a window, as a daemon does when
//                                 the screen unlocks
//   saver_host shot ID FILE.png   the window's contents as a PNG
//   saver_host compare ID FILE.png whole|fill
//                                 whether the window shows the 640 x 480
//                                 picture FILE.png at its place (whole: the
//                                 largest whole-number scale, fill: the
//                                 largest 4:3 rectangle, centred, at most
//                                 5760 x 4320), each picture pixel a whole
//                                 number of window pixels spread evenly,
//                                 black around it; prints "picture WxH"
//                                 (status 0) or what differs. Of a window
//                                 larger than the screen, the part on it.
//   saver_host scaled ID whole|fill  the same for a picture that moves: one
//                                 colour across each picture pixel
//   saver_host run ENDED PROGRAM ARGS...  runs the program, prints its id,
//                                 and writes "signal N" or "status N" to the
//                                 file ENDED when it ends
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned long> rgb;  // 0xRRGGBB
  unsigned long at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// A window id as X tools print it, or "root".
Window window_id(Display* d, const std::string& text) {
  return text == "root" ? DefaultRootWindow(d) : static_cast<Window>(std::strtoul(text.c_str(), nullptr, 0));
}

unsigned long channel(unsigned long p, unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return ((p >> shift) & mask) * 255 / (mask ? mask : 1);
}

// The part of window w that is on the screen (all of it, when it fits):
// its size, and where in the window the captured part starts.
struct Capture {
  Picture shot;
  int window_w = 0, window_h = 0, x0 = 0, y0 = 0;
};

bool capture(Display* d, Window w, Capture* out) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return false;
  int sx = 0, sy = 0;
  Window child;
  XTranslateCoordinates(d, w, a.root, 0, 0, &sx, &sy, &child);
  const int screen_w = WidthOfScreen(a.screen), screen_h = HeightOfScreen(a.screen);
  out->window_w = a.width;
  out->window_h = a.height;
  out->x0 = std::max(0, -sx);
  out->y0 = std::max(0, -sy);
  const int cw = std::min(a.width, screen_w - sx) - out->x0, ch = std::min(a.height, screen_h - sy) - out->y0;
  if (cw <= 0 || ch <= 0) return false;
  XImage* img = XGetImage(d, w, out->x0, out->y0, static_cast<unsigned>(cw), static_cast<unsigned>(ch), AllPlanes,
                          ZPixmap);
  if (!img) return false;
  Picture& p = out->shot;
  p.width = cw;
  p.height = ch;
  p.rgb.resize(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const unsigned long v = XGetPixel(img, x, y);
      p.rgb[static_cast<std::size_t>(y * cw + x)] =
          channel(v, img->red_mask) << 16 | channel(v, img->green_mask) << 8 | channel(v, img->blue_mask);
    }
  XDestroyImage(img);
  return true;
}

bool read_png(const char* path, Picture* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgb.resize(bytes.size() / 3);
  for (std::size_t i = 0; i < out->rgb.size(); ++i)
    out->rgb[i] = static_cast<unsigned long>(bytes[i * 3]) << 16 | bytes[i * 3 + 1] << 8 | bytes[i * 3 + 2];
  return true;
}

bool write_png(const char* path, const Picture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes;
  for (unsigned long c : p.rgb)
    bytes.insert(bytes.end(), {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  return png_image_write_to_file(&image, path, 0, bytes.data(), 0, nullptr) != 0;
}

int make_window(Display* d, int w, int h) {
  const int screen = DefaultScreen(d);
  XColor grey{}, exact{};
  XAllocNamedColor(d, DefaultColormap(d, screen), "grey50", &grey, &exact);
  const Window win = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, static_cast<unsigned>(w),
                                         static_cast<unsigned>(h), 0, 0, grey.pixel);
  XStoreName(d, win, "saver host");
  XMapWindow(d, win);
  const Pixmap pixmap = XCreatePixmap(d, win, 8, 8, static_cast<unsigned>(DefaultDepth(d, screen)));
  XSetWindowAttributes none{};
  const Window input_only = XCreateWindow(d, RootWindow(d, screen), 0, 0, 10, 10, 0, 0, InputOnly, CopyFromParent, 0,
                                          &none);
  XSync(d, False);
  std::printf("window 0x%lx\npixmap 0x%lx\ninput-only 0x%lx\n", win, pixmap, input_only);
  std::fflush(stdout);
  for (;;) pause();
}

// Where the picture stands in a w x h window: the largest 4:3 rectangle
// ("fill") or the largest whole-number scale ("whole"), at most nine times
// the picture, centred.
struct Place {
  int x = 0, y = 0, width = 0, height = 0;
};
Place place_for(int w, int h, bool fill) {
  const long long cw = std::min(w, 9 * kWidth), ch = std::min(h, 9 * kHeight);
  Place p;
  if (!fill) {
    const long long s = std::min(cw / kWidth, ch / kHeight);
    p.width = static_cast<int>(s * kWidth);
    p.height = static_cast<int>(s * kHeight);
  } else if (cw * kHeight <= ch * kWidth) {
    p.width = static_cast<int>(cw);
    p.height = static_cast<int>(cw * kHeight / kWidth);
  } else {
    p.height = static_cast<int>(ch);
    p.width = static_cast<int>(ch * kWidth / kHeight);
  }
  p.x = (w - p.width) / 2;
  p.y = (h - p.height) / 2;
  return p;
}

// The picture pixel an output pixel at `at` of a place `size` wide shows:
// each picture pixel a whole number of output pixels, spread evenly.
int source(int at, int size, int picture) { return static_cast<int>(static_cast<long long>(at) * picture / size); }

// Whether the window (captured from x0, y0 of it) shows the picture at the
// place fit gives: black outside it, each output pixel the picture pixel
// under it (of `reference`, else of the picture as the window shows it
// there: one colour across each picture pixel), and not all black. Prints
// "picture WxH" (status 0) or what differs.
int compare(const Picture& shot, int window_w, int window_h, int x0, int y0, bool fill, const Picture* reference) {
  const Place p = place_for(window_w, window_h, fill);
  if (p.width < 1 || p.height < 1) {
    std::printf("the window is smaller than the picture\n");
    return 1;
  }
  bool any_colour = false;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const int px = x + x0 - p.x, py = y + y0 - p.y;  // in the place
      const unsigned long seen = shot.at(x, y);
      if (px < 0 || py < 0 || px >= p.width || py >= p.height) {
        if (seen != 0) {
          std::printf("not black outside the picture at %d,%d\n", x + x0, y + y0);
          return 1;
        }
        continue;
      }
      const int sx = source(px, p.width, kWidth), sy = source(py, p.height, kHeight);
      unsigned long want = seen;
      if (reference) {
        want = reference->at(sx, sy);
      } else {  // the first output pixel of this picture pixel that was captured
        int fx = px, fy = py;
        while (fx > 0 && fx + p.x - x0 > 0 && source(fx - 1, p.width, kWidth) == sx) --fx;
        while (fy > 0 && fy + p.y - y0 > 0 && source(fy - 1, p.height, kHeight) == sy) --fy;
        want = shot.at(fx + p.x - x0, fy + p.y - y0);
      }
      any_colour = any_colour || want != 0;
      if (seen != want) {
        std::printf("picture pixel %d,%d: %06lX at %d,%d of the window, want %06lX\n", sx, sy, seen, x + x0, y + y0,
                    want);
        return 1;
      }
    }
  if (!any_colour) {
    std::printf("the picture is all black\n");
    return 1;
  }
  std::printf("picture %dx%d\n", p.width, p.height);
  return 0;
}

// Runs a program, prints its process id, and when it ends writes how
// ("signal N" or "status N") to a file: whether a saver ended by a signal
// or exited, which a shell's $? does not tell apart.
int run(const char* ended, char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[0], argv);
    _exit(127);
  }
  std::printf("%d\n", static_cast<int>(pid));
  std::fflush(stdout);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return 2;
  FILE* f = std::fopen(ended, "w");
  if (!f) return 2;
  if (WIFSIGNALED(status))
    std::fprintf(f, "signal %d\n", WTERMSIG(status));
  else
    std::fprintf(f, "status %d\n", WEXITSTATUS(status));
  return std::fclose(f) == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "run" && argc >= 4) return run(argv[2], argv + 3);
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "saver_host: no X display\n");
    return 2;
  }
  if (cmd == "window" && argc == 4) return make_window(d, std::atoi(argv[2]), std::atoi(argv[3]));
  if ((cmd == "resize" && argc == 5) || (cmd == "move" && argc == 5)) {
    const Window w = window_id(d, argv[2]);
    if (cmd == "resize")
      XResizeWindow(d, w, static_cast<unsigned>(std::atoi(argv[3])), static_cast<unsigned>(std::atoi(argv[4])));
    else
      XMoveWindow(d, w, std::atoi(argv[3]), std::atoi(argv[4]));
    XSync(d, False);
    return 0;
  }
  if (cmd == "size" && argc == 3) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window_id(d, argv[2]), &a)) return 2;
    std::printf("%dx%d\n", a.width, a.height);
    return 0;
  }
  if (cmd == "destroy" && argc == 3) {
    XDestroyWindow(d, window_id(d, argv[2]));
    XSync(d, False);
    return 0;
  }
  Capture c;
  if (argc >= 3 && !capture(d, window_id(d, argv[2]), &c)) {
    std::fprintf(stderr, "saver_host: cannot read window %s\n", argv[2]);
    return 2;
  }
  if (cmd == "shot" && argc == 4) return write_png(argv[3], c.shot) ? 0 : 2;
  const bool fill = argc >= 4 && std::string(argv[argc - 1]) == "fill";
  if (cmd == "scaled" && argc == 4) return compare(c.shot, c.window_w, c.window_h, c.x0, c.y0, fill, nullptr);
  Picture reference;
  if (cmd == "compare" && argc == 5) {
    if (!read_png(argv[3], &reference) || reference.width != kWidth || reference.height != kHeight) {
      std::fprintf(stderr, "saver_host: %s is no 640 x 480 PNG\n", argv[3]);
      return 2;
    }
    return compare(c.shot, c.window_w, c.window_h, c.x0, c.y0, fill, &reference);
  }
  std::fprintf(stderr,
               "usage: saver_host window W H | resize ID W H | move ID X Y | size ID | destroy ID | shot ID FILE |\n"
               "       compare ID FILE whole|fill | scaled ID whole|fill | run ENDED PROGRAM ARGS...\n");
  return 2;
}
