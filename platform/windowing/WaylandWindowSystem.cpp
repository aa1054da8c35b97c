/*
 * Connects the WindowSystem interface to the Wayland helpers: handles go to WaylandForeign, Caps
 * Lock comes from the last key seen, and calls not overridden keep the base defaults.
 */
#include "WaylandWindowSystem_p.h"

#include "WaylandForeignParent_p.h"
#include "WaylandKeyboardLocks_p.h"

namespace Windowing {

TForeignHandle WaylandWindowSystem::CheckForeignHandle(const std::string& handle) {
  return WaylandForeign::Check(handle);
}

std::unique_ptr<TForeignParent> WaylandWindowSystem::AttachToForeignParent(QWindow* child, const std::string& handle) {
  return WaylandForeign::Attach(child, handle);
}

std::optional<bool> WaylandWindowSystem::CapsLock() const {
  return WaylandCapsLock();
}

}  // namespace Windowing
