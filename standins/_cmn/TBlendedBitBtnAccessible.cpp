#include "TBlendedBitBtnAccessible.h"

#include "host/TBlendedBitBtn.h"
#include "vcl/AccessibleName.h"
#include "vcl/EventGuard.h"

namespace {
QAccessibleInterface* KeyInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TBlendedBitBtn"))
    if (auto* key = qobject_cast<TBlendedBitBtn*>(object)) return new TBlendedBitBtnAccessible(key);
  return nullptr;
}

// Every key of every form gets its interface, from the moment the library
// is loaded; Qt asks the factory only when something queries a key.
struct KeyInterfaceRegistration {
  KeyInterfaceRegistration() { QAccessible::installFactory(KeyInterface); }
  ~KeyInterfaceRegistration() { QAccessible::removeFactory(KeyInterface); }
} keyInterfaceRegistration;
}  // namespace

TBlendedBitBtnAccessible::TBlendedBitBtnAccessible(TBlendedBitBtn* key) : QAccessibleWidget(key, QAccessible::Button) {}

TBlendedBitBtn* TBlendedBitBtnAccessible::Key() const {
  return static_cast<TBlendedBitBtn*>(widget());
}

QString TBlendedBitBtnAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  return AccessibleNameOf(*Key());
}

QAccessible::State TBlendedBitBtnAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  // The key keeps its own enabled flag; Qt's stays on (see TControl).
  s.disabled = !Key()->Enabled();
  s.pressed = Key()->Down();
  s.checkable = Key()->Checkable();
  s.checked = Key()->Checked();
  // The form's keys never take the focus; a dialog's do, and its default
  // key says so.
  s.focusable = Key()->focusPolicy() != Qt::NoFocus;
  s.focused = Key()->hasFocus();
  s.defaultButton = Key()->property("default").toBool();
  return s;
}

QStringList TBlendedBitBtnAccessible::actionNames() const {
  // A disabled key offers no action, so asking it to act reports failure.
  if (!Key()->Enabled()) return {};
  return {pressAction()};
}

QStringList TBlendedBitBtnAccessible::keyBindingsForAction(const QString&) const {
  return {};
}

void TBlendedBitBtnAccessible::doAction(const QString& action) {
  if (action != pressAction() || !Key()->Enabled()) return;
  TBlendedBitBtn* key = Key();
  GuardedCall([key] { key->Click(); });
}
