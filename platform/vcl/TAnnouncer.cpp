#include "TAnnouncer_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

#include "vcl/AccessibleName.h"

namespace {
// The notification inside the announcer, known by this object name.
constexpr const char* kMessageName = "moxAnnouncement";

QAccessibleInterface* AnnouncerInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TAnnouncer"))
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
      return new QAccessibleWidget(announcer, QAccessible::StatusBar);
  if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(kMessageName))
    if (qobject_cast<TAnnouncer*>(object->parent()))
      return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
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
}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window), message_(new QWidget(this)) {
  MakeSilent(*this);
  message_->setObjectName(QLatin1String(kMessageName));
  MakeSilent(*message_);
  message_->hide();
  show();
}

void TAnnouncer::Announce(const QString& message) {
  message_->hide();
  message_->setAccessibleName(message);
  message_->show();
}

void AnnounceToAssistiveTechnology(QWidget& window, const QString& message) {
  if (!window.isVisible()) return;
  window.setProperty(kLastAnnouncementProperty, message);
  if (!QAccessible::isActive()) return;
  auto* announcer = window.findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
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
