#pragma once

#include "windowing/WindowSystem.h"

namespace Windowing {

// X11 through xcb, on Qt's own connection: the one client library the layer
// speaks X11 with.
class X11WindowSystem : public WindowSystem {
 public:
  // Whether the application runs on Qt's xcb platform with a connection.
  bool Connected() const;

  bool TakesWindowIds() const override { return true; }
  bool WindowExists(WId window) const override;
  bool IsRoot(WId window) const override;
  bool Viewable(WId window) const override;
  // WM_STATE marks the windows a manager manages; without one no window has it.
  WId TopLevelClient(WId window) const override;
  // A client redirects the root's children.
  bool WindowManagerRuns() const override;
  void KeepAbove(QWindow* window) override;
  bool HoldsInput() const override { return true; }
  // No event mask: a press or motion over another client's window is
  // reported to nobody, so that client never sees or replays it.
  bool Grab(QWindow* window) override;
  void Ungrab() override;
  // 0 also for the root or PointerRoot.
  WId Focus() const override;
  // At the current time, not the last event's: a focus set later by another
  // client (a till's focus proxy) would otherwise make the server ignore it.
  bool SetFocus(WId window) override;
  // The locked modifiers of the core keyboard (XKB), which follow the real key.
  std::optional<bool> CapsLock() const override;
};

}  // namespace Windowing
