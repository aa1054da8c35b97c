#pragma once

#include <QWidget>

#include "CaptureLog.h"

class QTextEdit;

// The live log of the captures run from the window, in Portuguese: a heading
// for each capture (its number, the time and the path), then one paragraph
// per host call, the module's texts in «» exactly as passed, the returned
// text in bold. Lines wrap, and the last one stays in view while the log
// follows its end. Copy puts the text shown on the clipboard.
class CaptureLogView : public QWidget {
  Q_OBJECT
 public:
  explicit CaptureLogView(QWidget* parent = nullptr);

  // Starts a capture's section: `path` names the way the host's values lead.
  void BeginCapture(const QString& path);
  void Append(const CaptureLog::Entry& entry);
  // The lines a scripted run prints for the entries of one stream, in order.
  QStringList Lines(CaptureLog::Stream stream) const;
  // The log as shown, one paragraph per line.
  QString Text() const;

 private:
  void Clear();
  void Add(const QString& text, bool bold, const QColor& color, int spaceBefore);

  QTextEdit* view_;
  std::vector<CaptureLog::Entry> entries_;
  int captures_ = 0;
  bool follow_ = true;  // at the end: keep the last line in view as the log grows or shrinks
};
