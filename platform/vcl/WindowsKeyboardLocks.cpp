/*
 * Answers from the low bit of GetKeyState, the toggle; the high bit means held down.
 */
#include "WindowsKeyboardLocks_p.h"

#include <QGuiApplication>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

std::optional<bool> WindowsCapsLock() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("windows")) return std::nullopt;
  return (::GetKeyState(VK_CAPITAL) & 1) != 0;
}
