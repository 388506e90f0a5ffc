// What the window test needs of the X server beyond xdotool, with no window
// manager and no image tools around:
//   xtool close WINDOW_ID      asks the window to close (WM_DELETE_WINDOW), as
//                              a window manager's close button does
//   xtool pixels X Y [X Y...]  the colours of screen pixels, one RRGGBB a line
//   xtool ppm FILE             the whole screen as a PPM picture
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int close_window(Display* d, const char* id) {
  const Window w = std::strtoul(id, nullptr, 0);
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &ev);
  XSync(d, False);
  return 0;
}

unsigned long rgb(XImage* img, int x, int y) {
  const unsigned long p = XGetPixel(img, x, y);
  auto channel = [p](unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    return ((p >> shift) & mask) * 255 / (mask ? mask : 1);
  };
  return channel(img->red_mask) << 16 | channel(img->green_mask) << 8 | channel(img->blue_mask);
}

XImage* screen(Display* d) {
  const Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  return XGetImage(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                   ZPixmap);
}

int pixels(Display* d, int n, char** xy) {
  XImage* img = screen(d);
  if (!img) return 1;
  for (int i = 0; i + 1 < n; i += 2) {
    const int x = std::atoi(xy[i]), y = std::atoi(xy[i + 1]);
    if (x < 0 || y < 0 || x >= img->width || y >= img->height) {
      std::printf("outside\n");
      continue;
    }
    std::printf("%06lX\n", rgb(img, x, y));
  }
  XDestroyImage(img);
  return 0;
}

int ppm(Display* d, const char* path) {
  XImage* img = screen(d);
  std::FILE* f = img ? std::fopen(path, "wb") : nullptr;
  if (!f) return 1;
  std::fprintf(f, "P6 %d %d 255\n", img->width, img->height);
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x) {
      const unsigned long c = rgb(img, x, y);
      const unsigned char px[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                   static_cast<unsigned char>(c)};
      std::fwrite(px, 1, 3, f);
    }
  std::fclose(f);
  XDestroyImage(img);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "xtool: no X display\n");
    return 1;
  }
  int status = 2;
  if (cmd == "close" && argc == 3) status = close_window(d, argv[2]);
  else if (cmd == "pixels" && argc >= 4) status = pixels(d, argc - 2, argv + 2);
  else if (cmd == "ppm" && argc == 3) status = ppm(d, argv[2]);
  else std::fprintf(stderr, "usage: xtool close ID | pixels X Y [X Y...] | ppm FILE\n");
  XCloseDisplay(d);
  return status;
}
