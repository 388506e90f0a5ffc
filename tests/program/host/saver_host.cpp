// The screen-saver daemon's side of the saver test, with plain Xlib:
//   saver_host window W H         makes a plain grey W x H window, maps it,
//                                 prints "window ID", "pixmap ID" (not a
//                                 window) and "input-only ID", then stays
//                                 until it is killed
//   saver_host resize ID W H      resizes a window (an ID may be "root")
//   saver_host destroy ID         destroys a window, as a daemon does when
//                                 the screen unlocks
//   saver_host shot ID FILE.png   the window's contents as a PNG
//   saver_host compare ID FILE.png  whether the window shows the 640 x 480
//                                 picture FILE.png at the largest integer
//                                 scale that fits, centred, black around it;
//                                 prints "scale N" (status 0) or what differs
//   saver_host scaled ID          the same for a picture that moves: black
//                                 bars, every picture pixel an N x N square
//                                 of one colour, and not all black
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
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

bool capture(Display* d, Window w, Picture* out) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return false;
  XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                          ZPixmap);
  if (!img) return false;
  out->width = a.width;
  out->height = a.height;
  out->rgb.resize(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height));
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(img, x, y);
      out->rgb[static_cast<std::size_t>(y * a.width + x)] =
          channel(p, img->red_mask) << 16 | channel(p, img->green_mask) << 8 | channel(p, img->blue_mask);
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

// Where the picture stands in a w x h window at the largest integer scale
// that fits (0 when it fits no whole time).
int scale_for(int w, int h) { return std::min(w / kWidth, h / kHeight); }

bool bars_black(const Picture& shot, int s, std::string* why) {
  const int ox = (shot.width - kWidth * s) / 2, oy = (shot.height - kHeight * s) / 2;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const bool inside = x >= ox && x < ox + kWidth * s && y >= oy && y < oy + kHeight * s;
      if (!inside && shot.at(x, y) != 0) {
        *why = "not black outside the picture at " + std::to_string(x) + "," + std::to_string(y);
        return false;
      }
    }
  return true;
}

int compare(const Picture& shot, const Picture* reference) {
  const int s = scale_for(shot.width, shot.height);
  if (s < 1) {
    std::printf("the window is smaller than the picture\n");
    return 1;
  }
  const int ox = (shot.width - kWidth * s) / 2, oy = (shot.height - kHeight * s) / 2;
  std::string why;
  if (!bars_black(shot, s, &why)) {
    std::printf("%s\n", why.c_str());
    return 1;
  }
  bool any_colour = false;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const unsigned long want = reference ? reference->at(x, y) : shot.at(ox + x * s, oy + y * s);
      any_colour = any_colour || want != 0;
      for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx)
          if (shot.at(ox + x * s + dx, oy + y * s + dy) != want) {
            std::printf("picture pixel %d,%d: %06lX at scale %d, want %06lX\n", x, y,
                        shot.at(ox + x * s + dx, oy + y * s + dy), s, want);
            return 1;
          }
    }
  if (!any_colour) {
    std::printf("the picture is all black\n");
    return 1;
  }
  std::printf("scale %d\n", s);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "saver_host: no X display\n");
    return 2;
  }
  Picture shot, reference;
  if (cmd == "window" && argc == 4) return make_window(d, std::atoi(argv[2]), std::atoi(argv[3]));
  if (cmd == "resize" && argc == 5) {
    XResizeWindow(d, window_id(d, argv[2]), static_cast<unsigned>(std::atoi(argv[3])),
                  static_cast<unsigned>(std::atoi(argv[4])));
    XSync(d, False);
    return 0;
  }
  if (cmd == "destroy" && argc == 3) {
    XDestroyWindow(d, window_id(d, argv[2]));
    XSync(d, False);
    return 0;
  }
  if (argc >= 3 && !capture(d, window_id(d, argv[2]), &shot)) {
    std::fprintf(stderr, "saver_host: cannot read window %s\n", argv[2]);
    return 2;
  }
  if (cmd == "shot" && argc == 4) return write_png(argv[3], shot) ? 0 : 2;
  if (cmd == "scaled" && argc == 3) return compare(shot, nullptr);
  if (cmd == "compare" && argc == 4) {
    if (!read_png(argv[3], &reference) || reference.width != kWidth || reference.height != kHeight) {
      std::fprintf(stderr, "saver_host: %s is no 640 x 480 PNG\n", argv[3]);
      return 2;
    }
    return compare(shot, &reference);
  }
  std::fprintf(stderr, "usage: saver_host window W H | resize ID W H | destroy ID | shot ID FILE | compare ID FILE | scaled ID\n");
  return 2;
}
