#include "TLabelAccessible_p.h"

#include "vcl/AccessibleName.h"
#include "vcl/TLabel.h"

namespace {
QAccessibleInterface* LabelInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TLabel"))
    if (auto* label = qobject_cast<TLabel*>(object)) return new TLabelAccessible(label);
  return nullptr;
}

struct LabelInterfaceRegistration {
  LabelInterfaceRegistration() { QAccessible::installFactory(LabelInterface); }
  ~LabelInterfaceRegistration() { QAccessible::removeFactory(LabelInterface); }
} registration;
}  // namespace

TLabelAccessible::TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TLabel* TLabelAccessible::Label() const {
  return static_cast<TLabel*>(widget());
}

QString TLabelAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return AccessibleNameOf(*Label());
    case QAccessible::Value: return Label()->Caption().ToUnicode();
    default: return QAccessibleWidget::text(t);
  }
}

QAccessible::State TLabelAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.focusable = false;
  s.focused = false;
  return s;
}
