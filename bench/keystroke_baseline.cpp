// The baseline of the keystroke measurement: a plain Qt window of the form's
// size with one label where the entry line is, in the entry line's font. A
// digit key appends the digit, Delete empties the label, Esc quits. Prints
// the window's X id once the window is exposed and painted.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include "WindowIdReport.h"

namespace {
class DigitWindow : public QWidget {
 public:
  DigitWindow() : label_(this) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(725, 384);
    QFont font("Arial");
    font.setPixelSize(16);
    font.setBold(true);
    label_.setFont(font);
    label_.setGeometry(10, 56, 722, 45);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
      label_.setText(label_.text() + QChar(u'0' + (e->key() - Qt::Key_0)));
    } else if (e->key() == Qt::Key_Delete) {
      label_.clear();
    } else if (e->key() == Qt::Key_Escape) {
      close();
    }
  }

 private:
  QLabel label_;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DigitWindow window;
  const auto report = bench::ReportWindowIdWhenPainted();
  window.show();
  return app.exec();
}
