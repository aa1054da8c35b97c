#pragma once

#include <QWidget>

// What a window says through assistive technology: a notification of its
// own, hidden but for the moment it speaks. A screen reader reads a
// notification when it appears, whichever control holds the focus, so it
// carries what no control's own events can: a toggle's new state, an emptied
// entry, an accepted capture. It paints nothing and takes no input.
class TAnnouncer : public QWidget {
  Q_OBJECT
 public:
  explicit TAnnouncer(QWidget* window);

  // Shows `message` as the notification's name, appearing anew each time.
  void Announce(const QString& message);

 protected:
  void paintEvent(QPaintEvent*) override {}
};
