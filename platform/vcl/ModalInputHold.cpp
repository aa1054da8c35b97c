#include "ModalInputHold_p.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "X11Input_p.h"
#include "vcl/EventGuard.h"
#include "vcl/ModalOwner.h"

namespace {
// How often a grab another client holds, or a window not mapped yet, is tried again.
constexpr int kRetryMs = 10;
}  // namespace

TModalInputHold::TModalInputHold(QWidget* window, bool keepAbove) : window_(window), keepAbove_(keepAbove) {
  previousFocus_ = X11Input::Focus();
  if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { GuardedCall([this] { Hold(); }); });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
    // After the change has settled: a window closing hands the focus on in steps.
    QTimer::singleShot(0, this, [this] { GuardedCall([this] { TakeBack(); }); });
  });
  retry_.start();
}

TModalInputHold::~TModalInputHold() {
  retry_.stop();
  if (grabbed_) X11Input::Ungrab();
  // Where no window manager hands the focus on, the till gets its own back:
  // the window that had it, or, where none had it (the pointer chose), the
  // window the held one belongs to, so the till's keys do not follow the
  // pointer once the capture is over.
  QWindow* handle = window_ ? window_->windowHandle() : nullptr;
  if (!handle || X11Input::Focus() != handle->winId()) return;
  WId back = previousFocus_;
  if (back == 0 && handle->transientParent() && !X11Input::WindowManagerRunning())
    back = handle->transientParent()->winId();
  if (back != 0) X11Input::SetFocus(back);
}

bool TModalInputHold::eventFilter(QObject* watched, QEvent* e) {
  // The first expose comes once the window is viewable: the earliest a
  // grab can succeed, before the window is even painted.
  if (e->type() == QEvent::Expose && window_ && watched == window_->windowHandle()) GuardedCall([this] { Hold(); });
  return QObject::eventFilter(watched, e);
}

void TModalInputHold::Hold() {
  if (!window_ || !window_->isVisible()) return;
  QWindow* handle = window_->windowHandle();
  if (!handle || !handle->isExposed()) return;
  if (!focused_) {
    // Once mapped: a window manager reads a state change of a mapped window
    // only from a message, and Qt would build the window again for a flag.
    if (keepAbove_) X11Input::KeepAbove(handle->winId());
    TakeInputFocus(window_);
    focused_ = true;
  }
  if (!grabbed_ && X11Input::Available()) grabbed_ = X11Input::Grab(handle->winId());
  if (grabbed_ || !X11Input::Available()) retry_.stop();
}

void TModalInputHold::TakeBack() {
  if (!window_ || !window_->isVisible()) return;
  // The topmost modal window keeps the focus: the held window, or a dialog over it.
  QWidget* top = QApplication::activeModalWidget();
  if (!top || !top->isVisible()) return;
  if (QGuiApplication::focusWindow() == top->windowHandle()) return;
  TakeInputFocus(top);
}
