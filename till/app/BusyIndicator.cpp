/*
 * Shows a frameless top-level panel with a text and, if the package contains one, an animation.
 * The constructor loads the frames, places the window and starts the timer. Each tick then
 * advances `frame_` and requests a repaint, and paintEvent draws the current frame.
 */
#include "BusyIndicator.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "vcl/Resources.h"

BusyIndicator::BusyIndicator(void* package, const QString& text)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), text_(text) {
  if (auto avi = FindResource(ModuleAddress(package), "AVI", "SHOWAVI")) animation_ = ReadAviFrames(*avi);
  resize(480, 120);
  // Above where the capture form opens, so the PIN pad's own window in the
  // middle of the screen stays clear.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.center().x() - width() / 2, screen.top() + screen.height() / 8);
  // A missing frame time leaves the first frame standing still. The frame count must not be zero,
  // as the tick divides by it.
  if (!animation_.frames.empty() && animation_.microsecondsPerFrame > 0) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      frame_ = (frame_ + 1) % animation_.frames.size();
      update();
    });
    // The timer counts milliseconds: 100000 microseconds become 100.
    timer_.start(animation_.microsecondsPerFrame / 1000);
  }
}

void BusyIndicator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(QColor(0xCC, 0x5B, 0x2C), 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
  p.setPen(Qt::black);
  p.setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  p.drawText(QRect(10, 20, width() - 20, 40), Qt::AlignCenter, text_.trimmed());
  if (!animation_.frames.empty()) {
    const QImage& f = animation_.frames[frame_];
    // Drawn at twice its size and centred: a frame 100 wide starts at (480 - 200) / 2 = 140.
    const QRect target((width() - f.width() * 2) / 2, 80, f.width() * 2, f.height() * 2);
    p.drawImage(target, f);
  }
}
