#pragma once

#include <QAccessibleWidget>

class TLabel;

// What assistive technology sees of a label: static text named by the name
// given to it (QWidget::accessibleName) or else by its caption, with the
// caption as its value. A label that stands for an entry line is given the
// entry's name, so its value is what has been typed.
class TLabelAccessible : public QAccessibleWidget {
 public:
  explicit TLabelAccessible(TLabel* label);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

 private:
  TLabel* Label() const;
};
