/*
 * Holds one replaceable exception presenter for the process and falls back to a modal error box
 * while none is installed.
 */
#include "vcl/EventGuard.h"

#include <QApplication>
#include <QMessageBox>

namespace {
TExceptionPresenter& Presenter() {
  static TExceptionPresenter presenter;
  return presenter;
}

void DefaultPresenter(const Exception& e) {
  // Without a QApplication no widget may be created, so the exception goes unshown here.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"), e.Message().ToUnicode(), QMessageBox::Ok);
  box.exec();
}
}  // namespace

void SetExceptionPresenter(TExceptionPresenter presenter) {
  Presenter() = std::move(presenter);
}

void ShowException(const Exception& e) noexcept {
  try {
    if (Presenter())
      Presenter()(e);
    else
      DefaultPresenter(e);
  } catch (...) {
    // A presenter that fails has nowhere left to report to.
  }
}
