#pragma once

#include <QAccessibleWidget>

class TBlendedBitBtn;

// What assistive technology sees of a key: a push button named by the name
// given to it (QWidget::accessibleName) or else by its caption, unavailable
// while disabled, pressed while held, focusable only with a focus policy
// (a dialog's keys; the dynamic property "default" marks the default one); a checkable key is
// checkable, and checked while on. Its one action, Press, acts as a tap: an
// enabled key raises OnClick once with itself as sender; a disabled key
// offers no action, so a request to act does nothing and fails. A handler's
// error stops at the key, as it does for a tap, and never reaches the caller.
class TBlendedBitBtnAccessible : public QAccessibleWidget {
 public:
  explicit TBlendedBitBtnAccessible(TBlendedBitBtn* key);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  QStringList keyBindingsForAction(const QString& action) const override;
  void doAction(const QString& action) override;

 private:
  TBlendedBitBtn* Key() const;
};
