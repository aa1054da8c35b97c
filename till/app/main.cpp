// The demo till: a host that loads the capture package with dlopen, fills
// the host's procedure variables, and calls CriaDadosRuvo as a real till
// would. Scripted (--keys) it runs without a person; see README.md.
#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CaptureCall.h"
#include "CaptureLog.h"
#include "HostServices.h"
#include "KeyScript.h"
#include "RuntimeFolder.h"
#include "TillOptions.h"
#include "TillWindow.h"
#include "vcl/Keyboard.h"
#include "vcl/TForm.h"

namespace {
// In its plug-in folder below the till's libraries, in the build tree as
// once installed. The executable's real path, so a till started through PATH
// finds it too.
std::string DefaultPackagePath() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "Pkg_Mox04526.so";
  const std::string path(exe, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/')) + "/../lib/pkg_mox04526/plugins/Pkg_Mox04526.so";
}

// The capture form while it is showing modally, if any.
TForm* ShowingForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TForm*>(w); form && form->isVisible() && form->Modal()) return form;
  return nullptr;
}

// Feeds the script to the form once it shows, one step per turn of the
// event loop; what is left when the capture ends is dropped.
class ScriptDriver {
 public:
  ScriptDriver(std::vector<KeyStep> steps, std::string screenshot)
      : steps_(std::move(steps)), screenshot_(std::move(screenshot)) {}

  void Start() {
    ++generation_;
    next_ = 0;
    shot_ = false;
    waits_ = 0;
    Schedule();
  }

 private:
  // A step left over from an earlier capture sees a newer generation and stops.
  void Schedule(int delayMs = 0) {
    QTimer::singleShot(delayMs, [this, generation = generation_] {
      if (generation == generation_) Step();
    });
  }

  void Step() {
    TForm* form = ShowingForm();
    if (!form) {
      if (++waits_ < 100000) Schedule();
      return;
    }
    waits_ = 0;
    if (!shot_ && !screenshot_.empty()) {
      shot_ = true;
      form->grab().save(QString::fromStdString(screenshot_));
    }
    if (next_ < steps_.size()) {
      const KeyStep& step = steps_[next_++];
      DeliverKeyStep(*form, step);
      Schedule(step.waitMs);
    } else {
      // The script ended with the form still open: leave as Exit would.
      std::fprintf(stderr, "till: script ended with the form open; closing it\n");
      form->Close();
    }
  }

  std::vector<KeyStep> steps_;
  std::string screenshot_;
  size_t next_ = 0;
  bool shot_ = false;
  int waits_ = 0;
  unsigned generation_ = 0;
};

// Scripted: stdout gets the returned text, stderr the rest, each line at once.
void Print(const CaptureLog::Entry& entry) {
  if (!entry.Scripted()) return;
  FILE* out = entry.stream() == CaptureLog::Stream::Out ? stdout : stderr;
  std::fprintf(out, "%s\n", entry.ScriptedLine().c_str());
  std::fflush(out);
}

// No one could see a window on these platforms.
bool Headless() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string name = platform ? platform : "";
  return name.rfind("offscreen", 0) == 0 || name.rfind("minimal", 0) == 0 ||
         (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"));
}

RuntimeFolder* runtimeFolder = nullptr;

// Qt 6.4's wayland platform can hang in its own teardown (its reading thread
// waits for a read that never comes). Everything the till owes is written by
// then, so on Wayland it ends without that teardown.
int Finish(int status) {
  if (QGuiApplication::platformName() != "wayland") return status;
  std::fflush(nullptr);
  if (runtimeFolder) runtimeFolder->Remove();
  _exit(status);
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseTillOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "till: %s (till --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(TillUsage(), stdout);
    return 0;
  }
  std::vector<KeyStep> steps;
  if (options->keys) {
    auto parsed = ParseKeyScript(*options->keys, error);
    if (!parsed) {
      std::fprintf(stderr, "till: %s\n", error.c_str());
      return 2;
    }
    steps = std::move(*parsed);
  }
  const bool scripted = options->keys.has_value() || Headless();
  if (scripted && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  RuntimeFolder runtime;
  runtimeFolder = &runtime;
  QApplication app(argc, argv);
  const std::string path = options->package.empty() ? DefaultPackagePath() : options->package;
  void* package = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    std::fprintf(stderr, "error: dlopen: %s\n", dlerror());
    return Finish(1);
  }
  auto cria = reinterpret_cast<CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  if (!cria) {
    std::fprintf(stderr, "error: dlsym: CriaDadosRuvo not found in %s\n", path.c_str());
    return Finish(1);
  }

  if (!scripted) {
    if (options->repeat != 1) std::fprintf(stderr, "till: --repeat counts scripted captures only\n");
    // The program as it was started, so the command line runs from where it did.
    TillWindow window(cria, package, *options, argv[0]);
    window.PrepareCapture(package);
    window.show();
    if (!options->screenshot.empty())  // and after each capture
      QTimer::singleShot(500, &window, [&] { window.grab().save(QString::fromStdString(options->screenshot)); });
    return Finish(app.exec());
  }

  CaptureLog log(Print);
  HostServices host(log, HostServices::Presentation::Scripted, package);
  host.SetAnswer(options->answer);
  if (options->pinpad) host.SetPinpad(*options->pinpad);
  // Built at start-up, as a till that keeps its first customer waiting no longer.
  if (!PrepareCaptureModule(package, log)) return Finish(1);
  ScriptDriver driver(steps, options->screenshot);
  for (int i = 0; i < options->repeat; ++i) {
    if (options->capsLock) SetCapsLockToggle(*options->capsLock);
    driver.Start();
    if (!CallCaptureModule(cria, options->params, log)) return Finish(1);
  }
  return Finish(0);
}
