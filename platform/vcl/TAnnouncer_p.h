#pragma once

#include <QWidget>

// What a window says through assistive technology: a notification, hidden
// but for the moment it speaks, inside a status bar of its own (1 x 1
// pixel, painting nothing, taking no input). A screen reader reads a
// notification when it appears, whichever control holds the focus, so it
// carries what no control's own events can: a toggle's new state, an emptied
// entry, a refused key, an accepted capture. Inside a status bar it is read
// as a status message, its text alone: Orca (43) names the role of any
// other notification first, in the session's language ("notification
// 7."), before the form's Portuguese.
class TAnnouncer : public QWidget {
  Q_OBJECT
 public:
  explicit TAnnouncer(QWidget* window);

  // Shows `message` as the notification's name, appearing anew each time.
  void Announce(const QString& message);

 protected:
  void paintEvent(QPaintEvent*) override {}
};
