#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qwindowdefs.h>

#include <memory>
#include <string>

namespace Windowing {
class TForeignParent;
}

// Keeps the input on a modal window for as long as this object lives: once
// the window maps it takes the keyboard focus (and, with no owner, asks to
// stay above every window, or becomes the child of the window the till
// named by handle), and again whenever it loses the focus to a window it
// does not own (a till's focus proxy, a tap on the till's window; on Wayland
// by mapping the window anew); where the window system allows, it
// holds the pointer and the keyboard, so a tap or key aimed at another
// program's window reaches nothing, neither now nor once the display ends.
// Only the outermost hold holds them: a dialog over a held form gets its
// events as the form's application. The destructor lets go on every way
// out (result, quit, error) and gives the focus back to the window that
// had it. Off a real display (offscreen) it only gives the focus once.
class TModalInputHold : public QObject {
 public:
  // `owned`: the window belongs to a window Qt knows. `foreignOwner`: the
  // handle of another program's window to become a child of, for a window
  // that is not owned; empty for none.
  TModalInputHold(QWidget* window, bool owned, std::string foreignOwner);
  ~TModalInputHold() override;
  TModalInputHold(const TModalInputHold&) = delete;
  TModalInputHold& operator=(const TModalInputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Hold();
  void TakeBack();
  void Remap();

  QPointer<QWidget> window_;
  QTimer retry_;
  WId previousFocus_ = 0;
  std::string foreignOwner_;
  std::unique_ptr<Windowing::TForeignParent> foreignParent_;
  bool owned_ = false;
  bool live_ = false;
  bool outermost_ = false;
  bool grabbed_ = false;
  bool focused_ = false;
};
