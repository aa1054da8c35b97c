#include "vcl/EventGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "vcl/ModalOwner.h"

namespace {
TExceptionPresenter& Presenter() {
  static TExceptionPresenter presenter;
  return presenter;
}

void DefaultPresenter(const Exception& e) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"), e.Message().ToUnicode(), QMessageBox::Ok);
  // Over the window the error happened in, under its title.
  if (const QWindow* owner = AttachToModalOwner(&box); owner && !owner->title().isEmpty())
    box.setWindowTitle(owner->title());
  TakeInputFocusOnceShown(&box);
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
