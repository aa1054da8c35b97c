#include "windowing/WindowSystem.h"

#include <QGuiApplication>

#include "WaylandWindowSystem_p.h"
#include "X11WindowSystem_p.h"

namespace Windowing {

WindowSystem& Current() {
  static WindowSystem none;
  static X11WindowSystem x11;
  static WaylandWindowSystem wayland;
  if (!qGuiApp) return none;
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") && x11.Connected()) return x11;
  if (platform.startsWith(QLatin1String("wayland"))) return wayland;
  return none;
}

}  // namespace Windowing
