#pragma once

#include <QtGui/qwindowdefs.h>

#include <string>

#include "vcl/VclExport.h"

class QWidget;
class QWindow;

// The window a modal window belongs to. Made transient for it, a modal
// window is kept above it by every window manager and returned to, and a
// compositor centres it there.

// Names the till's own window, for a till whose windows are not Qt's: on
// X11 any window of its top-level (an inner window, or the window manager's
// frame around it), which stands for that top-level client window; 0
// forgets it. Held until named again or the application goes. EInvalidOperation
// where the platform cannot take another toolkit's window (Wayland,
// offscreen), for the root window, a window the server does not have or
// one not shown; the window named before is then kept.
VCL_API void SetModalOwnerWindow(WId window);
// The top-level client window named last (default 0, none). Kept for the
// hosts of 6.25.11, whose ABI has it.
VCL_API WId ModalOwnerWindow();

// Names the till's own window by the handle its toolkit exported through
// Wayland's xdg-foreign (GTK 3: gdk_wayland_window_export_handle); "" forgets
// it. Naming a window by number forgets the handle, and the other way round.
// EInvalidOperation off Wayland, where the compositor offers no importer or
// knows no window by that handle; what was named before is then kept.
VCL_API void SetModalOwnerHandle(const std::string& handle);
// The handle named last (default empty, none).
VCL_API std::string ModalOwnerHandle();

// The owner for `window`, which is about to show modally: the modal window
// already showing, else the active window, else the window the till named
// (while it exists), else a shown main window of the application; null when
// there is none. `window` itself is never its own owner.
VCL_API QWindow* ModalOwnerFor(const QWidget* window);

// Makes `window` (a top-level widget, hidden) transient for its owner, and
// returns the owner; with no owner it is made transient for nothing.
// TModalDisplay (vcl/ModalDisplay.h) does this and everything else a modal
// window needs.
VCL_API QWindow* AttachToModalOwner(QWidget* window);

// Gives `window` the keyboard focus: asks the window system to activate it
// and, on X11, sets the input focus itself, so it holds with no window
// manager too.
VCL_API void TakeInputFocus(QWidget* window);
// The same for a window about to show (it has its handle), once it maps.
VCL_API void TakeInputFocusOnceShown(QWidget* window);
