// The baseline of the first capture: plain Qt widgets with the capture
// form's geometry and captions (a frame, three labels, 52 push buttons on a
// frameless dialog: 57 widgets), created and shown modally in a fresh
// process. Prints the nanoseconds from the first widget's construction to the
// dialog exposed and painted.
//   first_capture_baseline [--warm-fonts]
// --warm-fonts first draws text in the form's fonts, as a running till has.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ExposeProbe.h"
#include "FontWarmup.h"
#include "FormGeometry.h"

namespace {
using bench::ControlSpec;
using bench::Kind;
using bench::kControls;
using bench::kFormHeight;
using bench::kFormWidth;
using Clock = std::chrono::steady_clock;
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (bench::WantsWarmFonts(argc, argv)) bench::WarmFormFonts(bench::PlainQtFont);

  Clock::time_point painted{};
  QDialog* shown = nullptr;
  ExposeProbe probe([&](QWindow*) {
    if (painted != Clock::time_point{}) return;
    painted = Clock::now();
    QTimer::singleShot(0, shown, &QDialog::reject);
  });

  const auto start = Clock::now();
  QDialog dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
  shown = &dialog;
  dialog.setFixedSize(kFormWidth, kFormHeight);
  dialog.setStyleSheet(QString());
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, Qt::black);
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
  for (const ControlSpec& c : kControls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case Kind::Shape: {
        auto* frame = new QFrame(&dialog);
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(2);
        w = frame;
        break;
      }
      case Kind::Label: w = new QLabel(QString::fromUtf8(c.caption), &dialog); break;
      case Kind::Button: w = new QPushButton(QString::fromUtf8(c.caption), &dialog); break;
    }
    w->setFont(bench::PlainQtFont(c.fontName, c.fontPixels, c.bold));
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(c.left, c.top, c.width, c.height);
  }
  dialog.exec();
  if (painted == Clock::time_point{}) {
    std::fprintf(stderr, "first_capture_baseline: the dialog was never exposed\n");
    return 1;
  }
  std::printf("%lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted - start).count()));
  return 0;
}
