// What assistive technology sees of a form: a window (a frame over AT-SPI),
// which a screen reader announces by its title when it becomes active. A
// plain widget's role, a filler, tells it nothing.
#include <QAccessible>
#include <QAccessibleWidget>

#include "vcl/TForm.h"

namespace {
QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TForm"))
    if (auto* form = qobject_cast<TForm*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

struct FormInterfaceRegistration {
  FormInterfaceRegistration() { QAccessible::installFactory(FormInterface); }
  ~FormInterfaceRegistration() { QAccessible::removeFactory(FormInterface); }
} formInterfaceRegistration;
}  // namespace
