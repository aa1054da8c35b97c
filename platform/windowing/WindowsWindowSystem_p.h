#pragma once

#include "windowing/WindowSystem.h"

namespace Windowing {

// Windows, through user32, for Qt's windows platform. Its own window
// manager always runs; no process may take every key and click, so a modal
// window disables its owner instead, and Windows activates the owner again
// once it is enabled.
class WindowsWindowSystem : public WindowSystem {
 public:
  bool TakesWindowIds() const override { return true; }
  bool WindowExists(WId window) const override;
  bool IsRoot(WId window) const override;
  bool Viewable(WId window) const override;
  // A toolkit may hand over a child window: its owner is the top-level one.
  WId TopLevelClient(WId window) const override;
  bool WindowManagerRuns() const override { return true; }
  // An owned window stays above its owner by itself; one without stays
  // above every window.
  void KeepAbove(QWindow* window) override;
  bool HoldsInput() const override { return true; }
  // Disables the window's owner (the till's), as a modal dialog of it does.
  bool Grab(QWindow* window) override;
  void Ungrab() override;
  WId Focus() const override;
  // Windows gives the foreground to a process that holds it or was given
  // it; a till showing the form modally holds it, as for its own dialogs.
  bool SetFocus(WId window) override;
  std::optional<bool> CapsLock() const override;
};

}  // namespace Windowing
