#include "OwnApplication.h"

#include <QApplication>
#include <QPointer>

#include <string>

#include "PlatformProbe.h"
#include "RuntimeFolder.h"

namespace MoxC {

namespace {
// Cleared by Qt when a till deletes the application itself.
QPointer<QApplication> ownApplication;

// Qt keeps argc and argv for the application's life.
int argc = 0;
char* argv[4];
std::string platformArgument;
char programName[] = "pkg_mox04526";
char platformOption[] = "-platform";

}  // namespace

QCoreApplication& ApplicationForCapture() {
  // A till's own application, widgets or not: the module says whether it can show the form in it.
  if (QCoreApplication* app = QCoreApplication::instance()) return *app;
  // The probe's connection closes once Qt has its own.
  const TPlatformChoice choice = ChoosePlatform();
  platformArgument = choice.Platform();
  argc = 3;
  argv[0] = programName;
  argv[1] = platformOption;
  argv[2] = platformArgument.data();
  argv[3] = nullptr;
  MakeRuntimeFolderWhereNone();
  ownApplication = new QApplication(argc, argv);
  return *ownApplication;
}

void EndOwnApplication() {
  delete ownApplication.data();
  RemoveRuntimeFolder();
}

}  // namespace MoxC
