#pragma once

#include <optional>

#include <QObject>

#include "rtl/Variant.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// One value of the host's list in the parameter editor: its place and use,
// its kind (text, integer, number, boolean, null, empty, as the command line
// writes them) and its value. A value that does not read as its kind is
// marked at the field and has no Value().
class ParameterField : public QObject {
  Q_OBJECT
 public:
  // The widgets are children of `parent`, placed in `grid` on `row`, and go
  // with the field.
  ParameterField(int index, const QString& use, QWidget* parent, QGridLayout* grid, int row);
  ~ParameterField() override;

  // A kind the command line cannot write (never in the till's own list)
  // shows as its text.
  void SetValue(const Variant& value);
  std::optional<Variant> Value() const;
  // The text when the field holds exactly that text, for the path choice.
  std::optional<QString> PlainText() const;

 signals:
  void Changed();

 private:
  enum Kind { Text, Integer, Number, Boolean, Null, Empty };
  void ShowKind();
  void Check();

  QLabel* index_;
  QLabel* use_;
  QComboBox* kind_;
  QLineEdit* text_;
  QComboBox* boolean_;
  QLabel* problem_;
};
