/*
 * Watches the application's events, hands each window its expose event directly, and calls back
 * when that has been handled. The application object must exist before the probe, which installs
 * itself there and removes itself when destroyed. Each phase mark is set once.
 */
#include "ExposeProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>

ExposeProbe::ExposeProbe(std::function<void(QWindow*)> onPainted, bench::TPhaseMarks* marks)
    : onPainted_(std::move(onPainted)), marks_(marks) {
  QCoreApplication::instance()->installEventFilter(this);
}

ExposeProbe::~ExposeProbe() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool ExposeProbe::eventFilter(QObject* watched, QEvent* event) {
  if (marks_ && !marks_->created.Set() && event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
    marks_->created = bench::MarkNow();
  // Expose events raised during the delivery below take Qt's normal path and are not reported.
  if (inside_ || event->type() != QEvent::Expose || !watched->isWindowType()) return false;
  auto* window = static_cast<QWindow*>(watched);
  if (marks_ && !marks_->exposed.Set()) marks_->exposed = bench::MarkNow();
  inside_ = true;
  // Delivered here rather than after the filter, so the callback runs once
  // the window's own handling (the synchronous paint) has finished.
  static_cast<QObject*>(window)->event(event);
  inside_ = false;
  if (window->isExposed()) {
    if (marks_ && !marks_->painted.Set()) marks_->painted = bench::MarkNow();
    onPainted_(window);
  }
  // True keeps Qt from delivering the event a second time.
  return true;
}
