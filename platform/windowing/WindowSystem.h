#pragma once

#include <QtGui/qwindowdefs.h>

#include <memory>
#include <optional>
#include <string>

class QWindow;

namespace Windowing {

// A window of this application made a child of another program's window for
// as long as this object lives; the compositor or window manager keeps it
// above that window.
class TForeignParent {
 public:
  virtual ~TForeignParent() = default;
};

// What the window system says of a handle another program exported for its
// window (Wayland's xdg-foreign).
enum class TForeignHandle {
  Known,       // a window that can be made a parent
  Unknown,     // no window of that handle (never exported, or gone)
  NoImporter,  // the compositor offers no way to import one
  NotTaken,    // this window system takes no handles
};

// What the layer asks of the window system itself, beyond Qt: the till's
// own window, keeping a modal window above, holding the input, the focus,
// the keyboard locks. One back end per window system; each request does
// nothing and answers false (or empty) where it has no meaning.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // The till's window by the number its toolkit gives (an X11 window id).
  virtual bool TakesWindowIds() const { return false; }
  // Whether `window` exists.
  virtual bool WindowExists(WId) const { return false; }
  // Whether `window` is a root window of the display.
  virtual bool IsRoot(WId) const { return false; }
  // Whether `window` is mapped and shown.
  virtual bool Viewable(WId) const { return false; }
  // The top-level client window `window` belongs to, the one a window
  // manager manages: `window` itself or the nearest ancestor it manages (a
  // toolkit's inner window), else a managed descendant (a window manager's
  // frame, as Tk's `wm frame` gives), else, with no window manager, its
  // ancestor just below the root. 0 for a root window or a window the
  // display does not have.
  virtual WId TopLevelClient(WId) const { return 0; }
  // Whether a window manager runs, one that hands the focus on itself.
  virtual bool WindowManagerRuns() const { return false; }
  // The till's window by a handle its toolkit exported.
  virtual TForeignHandle CheckForeignHandle(const std::string&) { return TForeignHandle::NotTaken; }
  // Makes `child`, shown, a child of the window `handle` names; null when
  // that cannot be done.
  virtual std::unique_ptr<TForeignParent> AttachToForeignParent(QWindow*, const std::string&) { return nullptr; }

  // Asks to keep the shown `window`, which has no owner, above every other.
  virtual void KeepAbove(QWindow*) {}
  // Whether this window system lets one program hold the pointer and the keys.
  virtual bool HoldsInput() const { return false; }
  // Takes every tap and key for the shown `window`: events on this
  // application's own windows arrive as usual, others reach nobody. False
  // while another program holds them, or the window is not shown yet.
  virtual bool Grab(QWindow*) { return false; }
  virtual void Ungrab() {}

  // The window with the keyboard focus, of any program; 0 for none.
  virtual WId Focus() const { return 0; }
  // Gives `window`, shown, the keyboard focus now, also where no window
  // manager does.
  virtual bool SetFocus(WId) { return false; }
  // Whether the only way to take the keys back from another program is to
  // map the window anew (a compositor gives a window that maps the focus,
  // and honours no request without a fresh input serial of the program
  // that has it).
  virtual bool OnlyMappingTakesFocus() const { return false; }

  // The Caps Lock state, where the window system says it.
  virtual std::optional<bool> CapsLock() const { return std::nullopt; }
};

// The back end of the application's platform: X11 on xcb, Wayland on
// wayland, one that does nothing elsewhere (offscreen).
WindowSystem& Current();

}  // namespace Windowing
