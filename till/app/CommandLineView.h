#pragma once

#include <QWidget>

class QLabel;
class QResizeEvent;
class QPlainTextEdit;

// The shell command that repeats the window's settings as a scripted run,
// with a copy button and a note on what the command cannot carry.
class CommandLineView : public QWidget {
  Q_OBJECT
 public:
  explicit CommandLineView(QWidget* parent = nullptr);

  void SetCommand(const QString& command, const QString& note);
  QString Command() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Keeps the room of the tallest note shown so far at this width, so that
  // a shorter one leaves the view's height, and the log above it, as it was.
  void ReserveNoteRoom();

  QPlainTextEdit* command_;
  QLabel* note_;
  QString tallestNote_;
};
