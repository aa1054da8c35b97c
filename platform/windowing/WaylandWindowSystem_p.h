#pragma once

#include "windowing/WindowSystem.h"

namespace Windowing {

// Wayland, on Qt's own connection. A compositor lets no program hold the
// input or set the focus; a modal window stays above the till's window as
// its child (xdg-foreign), and takes the focus when it maps.
class WaylandWindowSystem : public WindowSystem {
 public:
  TForeignHandle CheckForeignHandle(const std::string& handle) override;
  std::unique_ptr<TForeignParent> AttachToForeignParent(QWindow* child, const std::string& handle) override;
  bool OnlyMappingTakesFocus() const override { return true; }
  std::optional<bool> CapsLock() const override;
};

}  // namespace Windowing
