// The first capture in a fresh process, as a host sees it: the platform's
// run-time libraries are loaded with the host (it links them, as a till links
// its run-time packages), and so are the host's own packages; the clock
// starts at dlopen of the capture package
// and stops when its form is exposed and painted. Prints what PrintProbeReport
// prints.
//   first_capture_module [--warm-fonts] [--warm-reader] [--screenshot FILE] [PACKAGE]
// --warm-fonts first draws text in the form's fonts, as a running till has
// on its own screens (forms of the layer, so fonts made through TFont);
// --warm-reader first decodes a BMP through Qt, as the baseline's does.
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
[[gnu::noinline]] int MeasuredFirstCapture(const std::string& path, const std::vector<Variant>& params) {
  void* package = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    std::fprintf(stderr, "first_capture_module: dlopen: %s\n", dlerror());
    return 1;
  }
  auto cria = reinterpret_cast<bench::CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  if (!cria) {
    std::fprintf(stderr, "first_capture_module: CriaDadosRuvo not found in %s\n", path.c_str());
    return 1;
  }
  AnsiString retorno;
  try {
    cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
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
    else if (a != "--warm-fonts" && a != "--warm-reader")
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

  Clock::time_point painted{};
  long residentAfter = 0;
  ExposeProbe probe([&](QWindow* window) {
    if (painted != Clock::time_point{}) return;
    painted = Clock::now();
    residentAfter = bench::ResidentKiB();
    QTimer::singleShot(0, [window, &screenshot] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<TForm*>(w); form && form->windowHandle() == window) {
          if (!screenshot.isEmpty()) form->grab().save(screenshot);
          form->Close();
        }
    });
  });

  const long residentBefore = bench::ResidentKiB();
  const auto start = Clock::now();
  if (const int status = MeasuredFirstCapture(path, params)) return status;
  if (painted == Clock::time_point{}) {
    std::fprintf(stderr, "first_capture_module: the form was never exposed\n");
    return 1;
  }
  bench::PrintProbeReport(mainStart, start, painted, residentBefore, residentAfter);
  return 0;
}
