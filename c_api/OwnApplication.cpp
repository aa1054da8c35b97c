#include "OwnApplication.h"

#include <QApplication>
#include <QPointer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "PlatformProbe.h"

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

// Qt wants a private runtime folder ($XDG_RUNTIME_DIR) and warns on every
// start without one (a root shell, a container, a service). Where the session
// has none, the application made here gets its own (mode 0700, under $TMPDIR
// or /tmp) until it ends, or the process does.
class OwnRuntimeFolder {
 public:
  ~OwnRuntimeFolder() { Remove(); }
  void MakeWhereNone() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if ((given && *given) || !made_.empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/mox-runtime.XXXXXX";
    if (!mkdtemp(pattern.data())) return;  // Qt then warns and uses its own default
    made_ = pattern;
    setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
  }
  void Remove() {
    if (made_.empty()) return;
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && made_ == given) unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(made_, ignored);
    made_.clear();
  }

 private:
  std::string made_;
};
OwnRuntimeFolder runtimeFolder;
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
  runtimeFolder.MakeWhereNone();
  ownApplication = new QApplication(argc, argv);
  return *ownApplication;
}

void EndOwnApplication() {
  delete ownApplication.data();
  runtimeFolder.Remove();
}

}  // namespace MoxC
