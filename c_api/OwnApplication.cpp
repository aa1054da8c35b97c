#include "OwnApplication.h"

#include <QApplication>
#include <QPointer>

#include <string>

#include "CallError.h"
#include "RuntimeFolder.h"
#ifdef _WIN32
#include "ThisLibrary.h"
#endif
#include "vcl/QtPlatformChoice.h"
#include "vcl/VclErrors.h"

namespace MoxC {

namespace {
// Cleared by Qt when a till deletes the application itself.
QPointer<QApplication> ownApplication;

// Qt keeps argc and argv for the application's life.
int argc = 0;
char* argv[4];
std::string platformArgument;
std::string platformReason;
char programName[] = "pkg_mox04526";
char platformOption[] = "-platform";

TQtPlatformChoice Choose(TTillWindowKind named) {
#ifdef _WIN32
  // Qt's plug-ins sit beside this library (platforms\qwindows.dll), as
  // windeployqt lays them out beside a program: the till's program may be
  // anywhere.
  QCoreApplication::addLibraryPath(QString::fromStdWString(ThisLibraryFolder()));
#endif
  try {
    return ChooseQtPlatform(named);
  } catch (const EInvalidOperation& e) {
    Refuse(MOX_E_NO_APPLICATION, e.Message().ToUtf8());
  }
}
}  // namespace

QCoreApplication& ApplicationForCapture(TTillWindowKind named) {
  // A till's own application, widgets or not: the module says whether it can show the form in it.
  if (QCoreApplication* app = QCoreApplication::instance()) return *app;
  // The probe's connection closes once Qt has its own.
  const TQtPlatformChoice choice = Choose(named);
  platformArgument = choice.Platform();
  platformReason = choice.Reason();
  argc = 3;
  argv[0] = programName;
  argv[1] = platformOption;
  argv[2] = platformArgument.data();
  argv[3] = nullptr;
  MakeRuntimeFolderWhereNone();
  ownApplication = new QApplication(argc, argv);
  return *ownApplication;
}

const char* OwnApplicationPlatform() {
  return platformReason.c_str();
}

void EndOwnApplication() {
  delete ownApplication.data();
  RemoveRuntimeFolder();
}

}  // namespace MoxC
