#pragma once

#include <QWidget>

#include "CaptureLog.h"

class QListWidget;

// The live log of the captures run from the window: the lines a scripted
// run prints, in order, the returned text in bold (an empty one marked as
// such). Copy puts the lines on the clipboard exactly as printed.
class CaptureLogView : public QWidget {
  Q_OBJECT
 public:
  explicit CaptureLogView(QWidget* parent = nullptr);

  void Append(CaptureLog::Stream stream, const std::string& line);
  // The lines of one stream, each as printed.
  QStringList Lines(CaptureLog::Stream stream) const;
  // Every line in order, one per line, as the clipboard gets it.
  QString Text() const;

 private:
  QListWidget* list_;
};
