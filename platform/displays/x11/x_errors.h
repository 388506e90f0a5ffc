// What the window and the saver window do when Xlib reports trouble, in
// place of Xlib's own handlers, which print their own lines and exit from
// wherever they noticed, past our exit path (the trace, --screenshot).
#pragma once

#include <X11/Xlib.h>

namespace talvenik::x11 {

// The error handler: an error for a window or drawable that is not there
// (any more) notes its id in missing_window, silently (SDL's last requests
// as it closes meet a window already gone); any other error is one line of
// ours. None ends the show.
int note_error(::Display* display, XErrorEvent* error);
// The id the last such error named; 0: none since it was last cleared.
extern XID missing_window;

// The connection breaking (the X server went away) is noted for the
// display's next pump, which ends the show itself: the handler for
// XSetIOErrorHandler, and the one for XSetIOErrorExitHandler, after which
// Xlib carries on with the connection marked dead.
int note_connection_lost(::Display* display);
void carry_on(::Display* display, void* data);
bool connection_lost();

}  // namespace talvenik::x11
