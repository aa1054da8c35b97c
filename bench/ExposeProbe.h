#pragma once

#include <QObject>

#include <functional>

#include "PhaseMarks.h"

class QWindow;

// Calls back once a top-level window has been exposed and painted: it sees
// every expose event first, lets the window handle it (which paints the
// exposed region and flushes it to the screen), and then reports. Install it
// on the application before the window is shown. With `marks`, it also
// marks the first window's creation, its first expose's arrival and that
// expose painted.
class ExposeProbe : public QObject {
 public:
  explicit ExposeProbe(std::function<void(QWindow*)> onPainted, bench::TPhaseMarks* marks = nullptr);
  ~ExposeProbe() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(QWindow*)> onPainted_;
  bench::TPhaseMarks* marks_;
  bool inside_ = false;
};
