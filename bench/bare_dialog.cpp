// The memory baseline: a bare Qt program that shows one empty dialog until
// it is exposed and painted, then exits.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>

#include "ExposeProbe.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.resize(725, 384);
  ExposeProbe probe([&](QWindow*) { QTimer::singleShot(0, &dialog, &QDialog::accept); });
  dialog.exec();
  return 0;
}
