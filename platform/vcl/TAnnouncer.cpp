#include "TAnnouncer_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStatusBar>

#include "vcl/AccessibleName.h"

namespace {
QAccessibleInterface* AnnouncerInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TAnnouncer"))
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
      return new QAccessibleWidget(announcer, QAccessible::Notification);
  return nullptr;
}

struct AnnouncerInterfaceRegistration {
  AnnouncerInterfaceRegistration() { QAccessible::installFactory(AnnouncerInterface); }
  ~AnnouncerInterfaceRegistration() { QAccessible::removeFactory(AnnouncerInterface); }
} announcerInterfaceRegistration;

void MakeSilent(QWidget& w) {
  w.setAttribute(Qt::WA_TransparentForMouseEvents);
  w.setAttribute(Qt::WA_NoSystemBackground);
  w.setFocusPolicy(Qt::NoFocus);
  w.setGeometry(0, 0, 1, 1);
}

// The status bar the notification sits in: Qt's own, which assistive
// technology already knows as one; it never paints.
QWidget* StatusBarOf(QWidget* window) {
  auto* bar = new QStatusBar(window);
  bar->setSizeGripEnabled(false);
  MakeSilent(*bar);
  bar->setUpdatesEnabled(false);
  bar->show();
  return bar;
}
}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(StatusBarOf(window)) {
  MakeSilent(*this);
  hide();
}

void TAnnouncer::Announce(const QString& message) {
  hide();
  setAccessibleName(message);
  show();
}

void AnnounceToAssistiveTechnology(QWidget& window, const QString& message) {
  if (!window.isVisible()) return;
  window.setProperty(kLastAnnouncementProperty, message);
  if (!QAccessible::isActive()) return;
  auto* announcer = window.findChild<TAnnouncer*>();
  if (!announcer) announcer = new TAnnouncer(&window);
  announcer->Announce(message);
}

bool ActsAsActiveWindow(const QWidget& window) {
  if (!window.isVisible()) return false;
  if (window.isActiveWindow()) return true;
  // With no window manager (and on Wayland) nothing may activate a window
  // again once a dialog over it closes: a shown window that no other shown
  // window of the application holds the activation from, and that is the
  // topmost modal one when one is modal, counts as the active one.
  const QWidget* active = QApplication::activeWindow();
  if (active && active != &window && active->isVisible()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return !modal || modal == &window;
}
