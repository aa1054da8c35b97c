// The default way an exception a handler raised is shown: a modal error box
// over the window the error happened in.
#include <QApplication>
#include <QMessageBox>

#include "EventGuard_p.h"
#include "vcl/ModalDisplay.h"

namespace {
void ShowErrorBox(const Exception& e) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"), e.Message().ToUnicode(), QMessageBox::Ok);
  // Over the window the error happened in, under its title.
  TModalDisplay display(&box);
  if (const QString title = display.OwnerTitle(); !title.isEmpty()) box.setWindowTitle(title);
  box.exec();
}

[[maybe_unused]] const bool errorBoxRegistered = (SetDefaultExceptionPresenter(&ShowErrorBox), true);
}  // namespace
