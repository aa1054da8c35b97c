#pragma once

#include <QDialog>
#include <QStringList>

class QKeyEvent;
class QLabel;

// A simulated PIN pad: the customer keys the CPF/CNPJ and presses Entra;
// Corrige takes back the last digit, Anula cancels. The keyboard works as
// its keys do (digits, Backspace, Enter, Esc). Shows the five connection
// texts it was handed, each with its number.
class PinpadWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PinpadWindow(const QStringList& connection);
  QString Digits() const { return digits_; }
  // What the display shows: one '*' per digit keyed.
  QString Shown() const;
  // Places the window, before it shows, clear of `area` (a window's frame on
  // the screen): below it, else above it, else beside it, on that screen.
  void StandClearOf(const QRect& area);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Press(QChar digit);
  void TakeBack();

  QString digits_;
  QLabel* display_;
};
