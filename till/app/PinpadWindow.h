#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;

// A simulated PIN pad: the customer keys the CPF/CNPJ and presses Entra;
// Anula cancels. Shows the five connection texts it was handed.
class PinpadWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PinpadWindow(const QStringList& connection);
  QString Digits() const { return digits_; }

 private:
  void Press(const QString& digit);

  QString digits_;
  QLabel* display_;
};
