// The baseline of the first capture: the capture form's 56 controls as plain
// Qt widgets on a frameless dialog (57 widgets), created and shown modally in
// a fresh process. By default drawn as the form looks (DrawnQtForm.h); with
// --bevelled as Fusion's bevelled push buttons on black, with no pictures
// (PlainQtForm.h); with --as-plugin the drawn form from a plug-in of its own,
// loaded with dlopen when the clock starts, as the package is. Prints what
// PrintProbeReport prints, from the first widget's construction (or the
// dlopen) to the dialog exposed and painted. --lean draws the same form
// with less work, --planted with a wrong key fill (DrawnQtForm.h).
//   first_capture_baseline [--warm-fonts] [--warm-reader] [--bevelled | --as-plugin] [--lean | --planted]
//                          [--screenshot FILE]
// --warm-fonts first draws text in the form's fonts, --warm-reader first
// decodes a BMP, as a running till has.
#include <dlfcn.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DrawnQtForm.h"
#include "SiblingPath.h"
#include "ExposeProbe.h"
#include "FontWarmup.h"
#include "PlainQtForm.h"
#include "ProbeReport.h"

namespace {
// The measured interval as one function of its own: an instruction count is
// limited to it by name (bench/capture_instructions).
[[gnu::noinline]] int MeasuredFirstCapture(bool plugin, bool bevelled, bench::DrawnLook look,
                                           const std::string& pluginPath, bench::TPhaseMarks& marks) {
  if (plugin) {
    void* library = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    marks.loaded = bench::MarkNow();
    auto* show = library ? reinterpret_cast<int (*)(int)>(dlsym(library, "ShowDrawnForm")) : nullptr;
    if (!show) {
      std::fprintf(stderr, "first_capture_baseline: %s\n", dlerror());
      return 1;
    }
    show(static_cast<int>(look));
  } else {
    marks.loaded = bench::MarkNow();
    QDialog dialog;
    if (bevelled)
      bench::AddPlainQtControls(dialog);
    else
      bench::AddDrawnQtControls(dialog, look);
    dialog.exec();
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const auto mainStart = bench::Clock::now();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (bench::WantsWarmFonts(argc, argv)) bench::WarmFormFonts(bench::PlainQtFont);
  if (bench::HasFlag(argc, argv, "--warm-reader")) bench::WarmImageReader();
  const bool bevelled = bench::HasFlag(argc, argv, "--bevelled");
  const bool plugin = bench::HasFlag(argc, argv, "--as-plugin");
  const bench::DrawnLook look = bench::HasFlag(argc, argv, "--lean")      ? bench::DrawnLook::Lean
                                : bench::HasFlag(argc, argv, "--planted") ? bench::DrawnLook::Planted
                                                                          : bench::DrawnLook::Plain;
  const QString screenshot = QString::fromStdString(bench::FlagValue(argc, argv, "--screenshot"));

  bench::TPhaseMarks marks;
  long residentAfter = 0;
  ExposeProbe probe(
      [&](QWindow*) {
        if (residentAfter) return;
        residentAfter = bench::ResidentKiB();
        QTimer::singleShot(0, [&] {
          auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (!shown) return;
          if (!screenshot.isEmpty()) shown->grab().save(screenshot);
          shown->reject();
        });
      },
      &marks);

  const std::string pluginPath = bench::SiblingPath("../lib/bench/drawn_form_plugin.so");
  const long residentBefore = bench::ResidentKiB();
  marks.start = bench::MarkNow();
  if (const int status = MeasuredFirstCapture(plugin, bevelled, look, pluginPath, marks)) return status;
  if (!marks.painted.Set() || !marks.created.Set()) {
    std::fprintf(stderr, "first_capture_baseline: the dialog was never exposed\n");
    return 1;
  }
  bench::PrintProbeReport(mainStart, marks, residentBefore, residentAfter);
  return 0;
}
