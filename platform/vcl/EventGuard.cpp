#include "vcl/EventGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "vcl/ModalDisplay.h"

namespace {
TExceptionPresenter& Presenter() {
  static TExceptionPresenter presenter;
  return presenter;
}

void DefaultPresenter(const Exception& e) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"), e.Message().ToUnicode(), QMessageBox::Ok);
  // Over the window the error happened in, under its title.
  TModalDisplay display(&box);
  if (const QString title = display.OwnerTitle(); !title.isEmpty()) box.setWindowTitle(title);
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
