#pragma once

#include <QtGui/qwindowdefs.h>

// The few X11 requests the modal display makes itself, on Qt's own X
// connection. Each does nothing and answers false (or 0) where the
// application does not run on X11.
namespace X11Input {

// Whether the application runs on X11 (Qt's xcb platform).
bool Available();
// Whether `window` exists on the X server.
bool WindowExists(WId window);
// Whether `window` is mapped and shown.
bool Viewable(WId window);
// Whether `window` is a root window of the server.
bool IsRoot(WId window);
// The top-level client window `window` belongs to, the one a window manager
// manages (it has WM_STATE): `window` itself or the nearest ancestor that
// has it (a toolkit's inner window), else a descendant that has it (a window
// manager's frame, as Tk's `wm frame` gives), else, with no window manager,
// its ancestor just below the root. 0 for a root window or a window the
// server does not have.
WId TopLevelClient(WId window);
// Whether a window manager runs: a client redirects the root's children.
bool WindowManagerRunning();
// The window holding the X input focus; 0 for none, the root or PointerRoot.
WId Focus();
// Gives `window` the input focus now. The current time, not the last event's:
// a focus set later by another client (a till's focus proxy) would otherwise
// make the X server ignore the request.
bool SetFocus(WId window);
// Grabs the pointer and the keyboard for `window`: events on this
// application's own windows arrive as usual, and every other press, motion or
// key reaches no other client (the keys come to `window`). Fails while the
// window is not viewable or another client holds a grab.
bool Grab(WId window);
void Ungrab();
// Asks the window manager to keep the mapped `window` above the others
// (_NET_WM_STATE_ABOVE); does nothing without a window manager.
void KeepAbove(WId window);

}  // namespace X11Input
