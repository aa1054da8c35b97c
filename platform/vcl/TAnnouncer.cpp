#include "TAnnouncer_p.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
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
  auto* announcer = window.findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
  if (!announcer) announcer = new TAnnouncer(&window);
  announcer->Announce(message);
}
