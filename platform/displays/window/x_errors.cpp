// The window's X side, where Xlib would otherwise decide for us (the
// handlers are the ones the saver window has too, x11/x_errors.h). Only this
// file of the window sees Xlib's names.
//
// - X errors that arrive for a window already gone (SDL's last requests as
//   it closes) must not end the program: Xlib's default handler would exit
//   with status 1 after a clean close.
// - A connection that breaks (the X server went away) must not end it
//   either: Xlib would print its own line and exit(1) from wherever it
//   noticed, skipping our exit path (the trace, --screenshot). Xlib marks the
//   connection dead and carries on; the window display sees
//   x_connection_lost() at its next pump and ends the program itself.
// - A window destroyed by another client (xdotool windowclose) comes as
//   DestroyNotify, which SDL ignores: it counts as the window being closed.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/displays/x11/x_errors.h"

namespace talvenik {

namespace {

bool x11_info(SDL_Window* w, SDL_SysWMinfo* info) {
  SDL_VERSION(&info->version);
  return SDL_GetWindowWMInfo(w, info) && info->subsystem == SDL_SYSWM_X11;
}

}  // namespace

// Called before SDL starts its video: SDL keeps the handlers it finds and
// puts them back when it quits, so they are in force to the very end.
void tolerate_late_x_errors() {
  XSetErrorHandler(x11::note_error);
  XSetIOErrorHandler(x11::note_connection_lost);
}

// Once the window is there: its connection's breaking no longer exits, and
// the raw X events come through SDL's queue.
void watch_x_window(SDL_Window* w) {
  SDL_SysWMinfo info;
  if (!x11_info(w, &info)) return;
  XSetIOErrorExitHandler(info.info.x11.display, x11::carry_on, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool x_connection_lost() { return x11::connection_lost(); }

bool x_window_destroyed(const SDL_Event& ev, SDL_Window* w) {
  if (ev.type != SDL_SYSWMEVENT || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = ev.syswm.msg->msg.x11.event;
  SDL_SysWMinfo info;
  return x.type == DestroyNotify && x11_info(w, &info) && x.xdestroywindow.window == info.info.x11.window;
}

}  // namespace talvenik
