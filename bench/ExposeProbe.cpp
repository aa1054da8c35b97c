#include "ExposeProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

ExposeProbe::ExposeProbe(std::function<void(QWindow*)> onPainted) : onPainted_(std::move(onPainted)) {
  QCoreApplication::instance()->installEventFilter(this);
}

ExposeProbe::~ExposeProbe() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool ExposeProbe::eventFilter(QObject* watched, QEvent* event) {
  if (inside_ || event->type() != QEvent::Expose || !watched->isWindowType()) return false;
  auto* window = static_cast<QWindow*>(watched);
  inside_ = true;
  // Delivered here rather than after the filter, so the callback runs once
  // the window's own handling (the synchronous paint) has finished.
  static_cast<QObject*>(window)->event(event);
  inside_ = false;
  if (window->isExposed()) onPainted_(window);
  return true;
}
