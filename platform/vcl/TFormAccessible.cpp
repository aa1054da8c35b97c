// What assistive technology sees of a form: a window (a frame over AT-SPI),
// which a screen reader announces by its title when it becomes active. A
// plain widget's role, a filler, tells it nothing. It is active as
// ActsAsActiveWindow says, so a screen reader takes the form back after a
// dialog closes where no window manager activates it.
#include <QAccessible>
#include <QAccessibleWidget>

#include "vcl/AccessibleName.h"
#include "vcl/TForm.h"

namespace {
class TFormAccessible : public QAccessibleWidget {
 public:
  explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.active = ActsAsActiveWindow(*widget());
    return s;
  }
};

QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TForm"))
    if (auto* form = qobject_cast<TForm*>(object)) return new TFormAccessible(form);
  return nullptr;
}

struct FormInterfaceRegistration {
  FormInterfaceRegistration() { QAccessible::installFactory(FormInterface); }
  ~FormInterfaceRegistration() { QAccessible::removeFactory(FormInterface); }
} formInterfaceRegistration;
}  // namespace
