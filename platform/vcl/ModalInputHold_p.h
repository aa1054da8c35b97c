#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qwindowdefs.h>

// Keeps the input on a modal window for as long as this object lives: the
// window takes the keyboard focus once it maps and again whenever it loses
// it to a window it does not own (a till's focus proxy), and on X11 it
// grabs the pointer and the keyboard, so a tap or key aimed at another
// client's window reaches nothing, neither now nor once the display ends.
// The destructor lets go on every way out (result, quit, error) and gives
// the focus back to the window that had it.
class TModalInputHold : public QObject {
 public:
  // `keepAbove`: the window has no owner and asks to stay above every other.
  TModalInputHold(QWidget* window, bool keepAbove);
  ~TModalInputHold() override;
  TModalInputHold(const TModalInputHold&) = delete;
  TModalInputHold& operator=(const TModalInputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Hold();
  void TakeBack();

  QPointer<QWidget> window_;
  QTimer retry_;
  WId previousFocus_ = 0;
  bool grabbed_ = false;
  bool focused_ = false;
  bool keepAbove_ = false;
};
