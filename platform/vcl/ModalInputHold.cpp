#include "ModalInputHold_p.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

#include "vcl/EventGuard.h"
#include "vcl/ModalOwner.h"
#include "windowing/WindowSystem.h"

namespace {
// How often a grab another client holds, or a window not mapped yet, is tried again.
constexpr int kRetryMs = 10;
// How long the focus must have been away from every window of this
// application before it counts as another program's.
constexpr int kSettleMs = 150;

// The holds alive now, outermost first to last.
int& HoldsAlive() {
  static int holds = 0;
  return holds;
}

bool OnRealDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
}  // namespace

TModalInputHold::TModalInputHold(QWidget* window, bool owned, std::string foreignOwner)
    : window_(window), foreignOwner_(std::move(foreignOwner)), owned_(owned), live_(OnRealDisplay()) {
  outermost_ = HoldsAlive()++ == 0;
  previousFocus_ = Windowing::Current().Focus();
  window->winId();  // makes the window's handle
  if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { GuardedCall([this] { Hold(); }); });
  if (live_)
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
      // After the change has settled: a window closing hands the focus on in steps.
      QTimer::singleShot(0, this, [this] { GuardedCall([this] { TakeBack(); }); });
    });
  retry_.start();
}

TModalInputHold::~TModalInputHold() {
  --HoldsAlive();
  retry_.stop();
  Windowing::WindowSystem& system = Windowing::Current();
  if (grabbed_) system.Ungrab();
  foreignParent_.reset();
  // Where no window manager hands the focus on, the till gets its own back:
  // the window that had it, or, where none had it (the pointer chose), the
  // window the held one belongs to, so the till's keys do not follow the
  // pointer once the capture is over. Only while the focus is still the
  // held window's, or, once that has hidden, nobody's.
  QWindow* handle = window_ ? window_->windowHandle() : nullptr;
  if (!handle) return;
  if (const WId now = system.Focus(); now != 0 && now != handle->winId()) return;
  WId back = previousFocus_;
  if (back == 0 && handle->transientParent() && !system.WindowManagerRuns()) back = handle->transientParent()->winId();
  if (back != 0) system.SetFocus(back);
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
  Windowing::WindowSystem& system = Windowing::Current();
  if (!focused_) {
    // Once mapped: a window manager reads a state change of a mapped window
    // only from a message, and a compositor names a child only once it has
    // its role.
    if (!owned_ && !foreignOwner_.empty()) foreignParent_ = system.AttachToForeignParent(handle, foreignOwner_);
    if (!owned_ && !foreignParent_) system.KeepAbove(handle);
    TakeInputFocus(window_);
    focused_ = true;
  }
  if (live_ && outermost_ && !grabbed_ && system.HoldsInput()) grabbed_ = system.Grab(handle);
  if (grabbed_ || !live_ || !outermost_ || !system.HoldsInput()) retry_.stop();
}

void TModalInputHold::TakeBack() {
  if (!window_ || !window_->isVisible()) return;
  // The topmost modal window keeps the focus: the held window, or a dialog over it.
  QWidget* top = QApplication::activeModalWidget();
  if (!top || !top->isVisible()) return;
  if (QGuiApplication::focusWindow() == top->windowHandle()) return;
  // Another program has the keys (a tap on the till's own window): where
  // only a window that maps takes them back, the held window maps anew.
  if (!QGuiApplication::focusWindow() && Windowing::Current().OnlyMappingTakesFocus()) {
    if (top == window_) QTimer::singleShot(kSettleMs, this, [this] { GuardedCall([this] { Remap(); }); });
    return;
  }
  TakeInputFocus(top);
}

void TModalInputHold::Remap() {
  // The focus passes between this application's own windows through none
  // for a moment; only a loss that lasts is another program's. A dialog is
  // never hidden: hiding ends its display.
  if (!window_ || !window_->isVisible() || QGuiApplication::focusWindow() ||
      QApplication::activeModalWidget() != window_ || qobject_cast<QDialog*>(window_.data()))
    return;
  // The new toplevel is named a child again once it maps (Hold).
  foreignParent_.reset();
  focused_ = false;
  window_->hide();
  window_->show();
  window_->raise();
}
