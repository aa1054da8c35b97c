#pragma once

#include <optional>

#include <QGroupBox>

#include "PinpadBehaviour.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

// The PIN-pad side of a capture: the answer to the module's question
// whether to use it, and what the simulated PIN pad does: leave a status
// (named by its meaning) and a text, raise an error, or open its window.
class PinpadEditor : public QGroupBox {
  Q_OBJECT
 public:
  explicit PinpadEditor(QWidget* parent = nullptr);

  void SetAnswer(std::optional<bool> answer);
  // Unset: shown on screen.
  std::optional<bool> Answer() const;
  void SetBehaviour(const PinpadBehaviour& behaviour);
  // nullopt while a field does not read (a bad status, a character that
  // Windows-1252 lacks); the field says why.
  std::optional<PinpadBehaviour> Behaviour() const;

 signals:
  void Changed();

 private:
  void Check();
  std::string Status() const;

  QComboBox* answer_;
  QButtonGroup* kind_;
  QComboBox* status_;
  QLineEdit* otherStatus_;
  QLineEdit* text_;
  QLineEdit* message_;
  QLabel* problem_;
};
