/*
 * Picks the back end anew on each call from Qt's platform name, returning a static object; before
 * a QGuiApplication exists, the base class with its refusing defaults answers.
 */
#include "windowing/WindowSystem.h"

#include <QGuiApplication>

#ifdef _WIN32
#include "WindowsWindowSystem_p.h"
#else
#include "WaylandWindowSystem_p.h"
#include "X11WindowSystem_p.h"
#endif

namespace Windowing {

WindowSystem& Current() {
  static WindowSystem none;
  if (!qGuiApp) return none;
  const QString platform = QGuiApplication::platformName();
#ifdef _WIN32
  static WindowsWindowSystem windows;
  if (platform == QLatin1String("windows")) return windows;
#else
  static X11WindowSystem x11;
  static WaylandWindowSystem wayland;
  // Without a native connection, xcb falls through to none.
  if (platform == QLatin1String("xcb") && x11.Connected()) return x11;
  if (platform.startsWith(QLatin1String("wayland"))) return wayland;
#endif
  return none;
}

}  // namespace Windowing
