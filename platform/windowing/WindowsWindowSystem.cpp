#include "WindowsWindowSystem_p.h"

#include <QGuiApplication>
#include <QWindow>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace Windowing {

namespace {
HWND Handle(WId window) {
  return reinterpret_cast<HWND>(window);
}
// The owner a modal form disabled.
HWND& DisabledOwner() {
  static HWND owner = nullptr;
  return owner;
}

// Qt makes a window's owner only of its own windows; the form whose transient
// parent is the till's window (a foreign one) gets it as its owner here,
// once shown, as Qt would have set it on show.
void OwnByForeignParent(QWindow* form) {
  const HWND hwnd = Handle(form->winId());
  if (GetWindow(hwnd, GW_OWNER)) return;
  const QWindow* parent = form->transientParent();
  if (parent && parent->type() == Qt::ForeignWindow && IsWindow(Handle(parent->winId())))
    SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, static_cast<LONG_PTR>(parent->winId()));
}
}  // namespace

bool WindowsWindowSystem::WindowExists(WId window) const {
  return window != 0 && IsWindow(Handle(window));
}

bool WindowsWindowSystem::IsRoot(WId window) const {
  return Handle(window) == GetDesktopWindow();
}

bool WindowsWindowSystem::Viewable(WId window) const {
  return WindowExists(window) && IsWindowVisible(Handle(window));
}

WId WindowsWindowSystem::TopLevelClient(WId window) const {
  if (!WindowExists(window) || IsRoot(window)) return 0;
  return reinterpret_cast<WId>(GetAncestor(Handle(window), GA_ROOT));
}

WId WindowsWindowSystem::Focus() const {
  return reinterpret_cast<WId>(GetForegroundWindow());
}

bool WindowsWindowSystem::SetFocus(WId window) {
  return WindowExists(window) && SetForegroundWindow(Handle(window)) != 0;
}

bool WindowsWindowSystem::Grab(QWindow* window) {
  if (!window || !WindowExists(window->winId())) return false;
  OwnByForeignParent(window);
  HWND owner = GetWindow(Handle(window->winId()), GW_OWNER);
  if (owner && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    DisabledOwner() = owner;
  }
  return true;
}

void WindowsWindowSystem::Ungrab() {
  if (HWND owner = DisabledOwner()) {
    DisabledOwner() = nullptr;
    if (IsWindow(owner)) EnableWindow(owner, TRUE);
  }
}

void WindowsWindowSystem::KeepAbove(QWindow* window) {
  if (!window || !WindowExists(window->winId())) return;
  OwnByForeignParent(window);
  const HWND hwnd = Handle(window->winId());
  if (GetWindow(hwnd, GW_OWNER)) return;
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::optional<bool> WindowsWindowSystem::CapsLock() const {
  return (::GetKeyState(VK_CAPITAL) & 1) != 0;
}

}  // namespace Windowing
