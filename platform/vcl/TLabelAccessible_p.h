#pragma once

#include <QAccessibleWidget>

class TLabel;

// What assistive technology sees of a label: static text named by the name
// given to it (QWidget::accessibleName) or else by its caption, with the
// caption as its value.
//
// A label that shows an entry line (TLabel::ShowsEntry) reads as a
// read-only text field instead: named by the entry's name, described by its
// accessibleDescription, its text through the Text interface (the spoken
// text the owner gave it, else the caption), focused while it is its form's
// accessible focus and the form is the active window. It offers no Value
// interface: over AT-SPI values are numbers, with steps to increase and
// decrease them, which mean nothing for an identifier.
class TLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TLabelAccessible(TLabel* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // Text: the caption, read-only, the caret after its last character.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override;
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TLabel* Label() const;
  QString Text() const;
  bool Entry() const;
};
