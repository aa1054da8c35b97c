#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The shell command that repeats the window's settings as a scripted run,
// with a copy button and a note on what the command cannot carry.
class CommandLineView : public QWidget {
  Q_OBJECT
 public:
  explicit CommandLineView(QWidget* parent = nullptr);

  void SetCommand(const QString& command, const QString& note);
  QString Command() const;

 private:
  QPlainTextEdit* command_;
  QLabel* note_;
};
