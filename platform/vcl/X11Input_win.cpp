// The Windows back end of the modal display's window requests (X11Input_p.h):
// the same questions asked of the window manager through user32, for Qt's
// windows platform. Elsewhere (offscreen) each answers false, as on Linux.
#include <QGuiApplication>
#include <QWindow>

#include "X11Input_p.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace X11Input {

namespace {
HWND Handle(WId window) {
  return reinterpret_cast<HWND>(window);
}
// The owner a modal form disabled, as a modal dialog of that window does.
HWND& DisabledOwner() {
  static HWND owner = nullptr;
  return owner;
}

// Qt makes a window's owner only of its own windows; the form whose transient
// parent is the till's window (a foreign one) gets it as its owner here,
// once shown, as Qt would have set it on show.
void OwnByForeignParent(HWND form) {
  if (GetWindow(form, GW_OWNER)) return;
  for (QWindow* w : QGuiApplication::allWindows()) {
    if (w->winId() != reinterpret_cast<WId>(form)) continue;
    const QWindow* parent = w->transientParent();
    if (parent && parent->type() == Qt::ForeignWindow && IsWindow(Handle(parent->winId())))
      SetWindowLongPtrW(form, GWLP_HWNDPARENT, static_cast<LONG_PTR>(parent->winId()));
    return;
  }
}
}  // namespace

bool Available() {
  return QGuiApplication::platformName() == QLatin1String("windows");
}

bool WindowExists(WId window) {
  return Available() && window != 0 && IsWindow(Handle(window));
}

bool Viewable(WId window) {
  return WindowExists(window) && IsWindowVisible(Handle(window));
}

bool IsRoot(WId window) {
  return Available() && Handle(window) == GetDesktopWindow();
}

// A toolkit may hand over a child window: its owner is the top-level one.
WId TopLevelClient(WId window) {
  if (!WindowExists(window) || IsRoot(window)) return 0;
  return reinterpret_cast<WId>(GetAncestor(Handle(window), GA_ROOT));
}

// Windows' own window manager always runs.
bool WindowManagerRunning() {
  return Available();
}

WId Focus() {
  return Available() ? reinterpret_cast<WId>(GetForegroundWindow()) : 0;
}

// Windows gives the foreground to a process that holds it or was given it;
// a till showing the form modally holds it, as for its own dialogs.
bool SetFocus(WId window) {
  if (!WindowExists(window)) return false;
  return SetForegroundWindow(Handle(window)) != 0;
}

// No process may take every key and click on Windows; a modal window
// disables its owner instead, so the till's window takes no input until the
// form closes, and Windows activates the owner again when it is enabled.
bool Grab(WId window) {
  if (!WindowExists(window)) return false;
  OwnByForeignParent(Handle(window));
  HWND owner = GetWindow(Handle(window), GW_OWNER);
  if (owner && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    DisabledOwner() = owner;
  }
  return true;
}

void Ungrab() {
  if (HWND owner = DisabledOwner()) {
    DisabledOwner() = nullptr;
    if (IsWindow(owner)) EnableWindow(owner, TRUE);
  }
}

void KeepAbove(WId window) {
  if (!WindowExists(window)) return;
  OwnByForeignParent(Handle(window));
  // An owned window stays above its owner by itself; a form without one
  // stays above every window.
  if (GetWindow(Handle(window), GW_OWNER)) return;
  SetWindowPos(Handle(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace X11Input
