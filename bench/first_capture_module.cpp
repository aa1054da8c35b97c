// The first capture in a fresh process, as a host sees it: the platform's
// run-time libraries are loaded with the host (it links them, as a till links
// its run-time packages), and so are the host's own packages; the clock
// starts at dlopen of the capture package
// and stops when its form is exposed and painted. Prints what PrintProbeReport
// prints.
//   first_capture_module [--warm-fonts] [--warm-reader] [--prepared | --later] [--screenshot FILE] [PACKAGE]
// --warm-fonts first draws text in the form's fonts, as a running till has
// on its own screens (forms of the layer, so fonts made through TFont);
// --warm-reader first decodes a BMP through Qt, as the baseline's does.
// --prepared loads the package and calls PreparaDadosRuvo before the clock,
// as a till does at start-up, and times the first capture after it;
// --later times a second capture, after an unmeasured first.
#include <dlfcn.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DrawnQtForm.h"
#include "ExposeProbe.h"
#include "FontWarmup.h"
#include "FormCaptureHost.h"
#include "ProbeReport.h"
#include "rtl/Exception.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"

namespace {
using bench::Clock;

// A host whose own screens are forms of the layer makes its fonts as the
// layer does, with the layer's choice of face for each name.
QFont LayerFont(const char* name, int pixels, bool bold) {
  TFont font;
  font.SetName(AnsiString::FromUtf8(name));
  font.SetHeight(-pixels);
  font.SetStyle(bold ? Vcl::TFontStyles(Vcl::fsBold) : Vcl::TFontStyles());
  return font.ToQFont();
}

// The measured interval, dlopen to the form closed again, as one function of
// its own: an instruction count is limited to it by name
// (bench/capture_instructions), and the dlopens before it stay out.
// With `prepare`, PreparaDadosRuvo runs first; without `capture`, nothing after it.
[[gnu::noinline]] int MeasuredFirstCapture(const std::string& path, const std::vector<Variant>& params,
                                           bench::TPhaseMarks& marks, bool prepare = false, bool capture = true) {
  void* package = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    std::fprintf(stderr, "first_capture_module: dlopen: %s\n", dlerror());
    return 1;
  }
  marks.loaded = bench::MarkNow();
  auto cria = reinterpret_cast<bench::CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  auto prepara = reinterpret_cast<void (*)()>(dlsym(package, "PreparaDadosRuvo"));
  if (!cria || !prepara) {
    std::fprintf(stderr, "first_capture_module: CriaDadosRuvo or PreparaDadosRuvo not found in %s\n", path.c_str());
    return 1;
  }
  AnsiString retorno;
  try {
    if (prepare) prepara();
    if (capture) cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
  } catch (const Exception& e) {
    std::fprintf(stderr, "first_capture_module: %s\n", e.what());
    return 1;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const auto mainStart = Clock::now();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::string path = bench::PackagePath(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--screenshot")
      ++i;
    else if (a != "--warm-fonts" && a != "--warm-reader" && a != "--prepared" && a != "--later")
      path = a;
  }
  const QString screenshot = QString::fromStdString(bench::FlagValue(argc, argv, "--screenshot"));
  if (!bench::LoadHostPackages(argv[0])) {
    std::fprintf(stderr, "first_capture_module: %s\n", dlerror());
    return 1;
  }
  if (bench::WantsWarmFonts(argc, argv)) bench::WarmFormFonts(LayerFont);
  if (bench::HasFlag(argc, argv, "--warm-reader")) bench::WarmImageReader();
  const std::vector<Variant> params = bench::FormCaptureParams();
  const bool prepared = bench::HasFlag(argc, argv, "--prepared"), later = bench::HasFlag(argc, argv, "--later");
  // The package loaded and its form built (prepared, or shown once and
  // closed) before the clock; the measured call then finds it loaded.
  // Closes the form once painted, saving its picture first when asked.
  auto closeWhenPainted = [](QString shot) {
    return [shot](QWindow* window) {
      QTimer::singleShot(0, [window, shot] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* form = dynamic_cast<TForm*>(w); form && form->windowHandle() == window && form->isVisible()) {
            if (!shot.isEmpty()) form->grab().save(shot);
            form->Close();
          }
      });
    };
  };
  if (prepared || later) {
    bench::TPhaseMarks unmeasured;
    ExposeProbe closer(closeWhenPainted({}));
    if (const int status = MeasuredFirstCapture(path, params, unmeasured, prepared, !prepared)) return status;
  }

  bench::TPhaseMarks marks;
  long residentAfter = 0;
  auto close = closeWhenPainted(screenshot);
  ExposeProbe probe(
      [&](QWindow* window) {
        if (residentAfter) return;
        residentAfter = bench::ResidentKiB();
        close(window);
      },
      &marks);

  const long residentBefore = bench::ResidentKiB();
  marks.start = bench::MarkNow();
  if (const int status = MeasuredFirstCapture(path, params, marks)) return status;
  if (!marks.painted.Set()) {
    std::fprintf(stderr, "first_capture_module: the form was never exposed\n");
    return 1;
  }
  bench::PrintProbeReport(mainStart, marks, residentBefore, residentAfter);
  return 0;
}
