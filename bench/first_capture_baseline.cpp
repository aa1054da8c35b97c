// The baseline of the first capture: plain Qt widgets with the capture
// form's geometry and captions (a frame, three labels, 52 push buttons on a
// frameless dialog: 57 widgets), created and shown modally in a fresh
// process. Prints the nanoseconds from the first widget's construction to the
// dialog exposed and painted.
//   first_capture_baseline [--warm-fonts]
// --warm-fonts first draws text in the form's fonts, as a running till has.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ExposeProbe.h"
#include "FontWarmup.h"
#include "PlainQtForm.h"

namespace {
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
  QDialog dialog;
  shown = &dialog;
  bench::AddPlainQtControls(dialog);
  dialog.exec();
  if (painted == Clock::time_point{}) {
    std::fprintf(stderr, "first_capture_baseline: the dialog was never exposed\n");
    return 1;
  }
  std::printf("%lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted - start).count()));
  return 0;
}
