// X errors that arrive for a window already gone (SDL's last requests as it
// closes) must not end the program: Xlib's default handler would exit with
// status 1 after a clean close. Only this file sees Xlib's names.
#include <X11/Xlib.h>

#include <cstdio>

namespace talvenik {

namespace {

int report_x_error(::Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) return 0;
  char text[160] = {};
  XGetErrorText(d, e->error_code, text, sizeof text);
  std::fprintf(stderr, "talvenik: X error ignored: %s (request %d)\n", text, e->request_code);
  return 0;
}

}  // namespace

// Called before SDL starts its video: SDL keeps the handler it finds and
// puts it back when it quits, so it is in force to the very end.
void tolerate_late_x_errors() { XSetErrorHandler(report_x_error); }

}  // namespace talvenik
