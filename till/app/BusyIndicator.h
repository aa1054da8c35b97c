#pragma once

#include <QTimer>
#include <QWidget>

#include "AviFrames.h"

// The host's busy indicator: a borderless panel in the upper part of the
// screen with the indicator text and the package's SHOWAVI animation played
// at its own frame rate.
class BusyIndicator : public QWidget {
  Q_OBJECT
 public:
  BusyIndicator(void* package, const QString& text);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  AviFrames animation_;
  size_t frame_ = 0;
  QString text_;
  QTimer timer_;
};
