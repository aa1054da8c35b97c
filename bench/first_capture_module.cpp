// The first capture in a fresh process, as a host sees it: the platform's
// run-time libraries are loaded with the host (it links them, as a till links
// its run-time packages), and so are the host's own packages; the clock
// starts at dlopen of the capture package
// and stops when its form is exposed and painted. Prints the nanoseconds.
//   first_capture_module [--warm-fonts] [PACKAGE]
// --warm-fonts first draws text in the form's fonts, as a running till has
// on its own screens (forms of the layer, so fonts made through TFont).
#include <dlfcn.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExposeProbe.h"
#include "FontWarmup.h"
#include "FormCaptureHost.h"
#include "rtl/Exception.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"

namespace {
using Clock = std::chrono::steady_clock;

// A host whose own screens are forms of the layer makes its fonts as the
// layer does, with the layer's choice of face for each name.
QFont LayerFont(const char* name, int pixels, bool bold) {
  TFont font;
  font.SetName(AnsiString::FromUtf8(name));
  font.SetHeight(-pixels);
  font.SetStyle(bold ? Vcl::TFontStyles(Vcl::fsBold) : Vcl::TFontStyles());
  return font.ToQFont();
}
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::string path = bench::PackagePath(argv[0]);
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) != "--warm-fonts") path = argv[i];
  if (!bench::LoadHostPackages(argv[0])) {
    std::fprintf(stderr, "first_capture_module: %s\n", dlerror());
    return 1;
  }
  if (bench::WantsWarmFonts(argc, argv)) bench::WarmFormFonts(LayerFont);
  const std::vector<Variant> params = bench::FormCaptureParams();

  Clock::time_point painted{};
  ExposeProbe probe([&](QWindow* window) {
    if (painted != Clock::time_point{}) return;
    painted = Clock::now();
    QTimer::singleShot(0, [window] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<TForm*>(w); form && form->windowHandle() == window) form->Close();
    });
  });

  const auto start = Clock::now();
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
  if (painted == Clock::time_point{}) {
    std::fprintf(stderr, "first_capture_module: the form was never exposed\n");
    return 1;
  }
  std::printf("%lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted - start).count()));
  return 0;
}
