// The form's side of the keystroke measurement: a host that loads the
// capture package and shows the form as a till does, and prints the form's
// X window id once the form is exposed and painted. Esc closes the form and
// ends the program.
#include <dlfcn.h>

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <string>
#include <vector>

#include "FormCaptureHost.h"
#include "WindowIdReport.h"
#include "rtl/Exception.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto report = bench::ReportWindowIdWhenPainted();
  void* package =
      bench::LoadHostPackages(argv[0]) ? dlopen(bench::PackagePath(argv[0]).c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  auto cria = package ? reinterpret_cast<bench::CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo")) : nullptr;
  if (!cria) {
    std::fprintf(stderr, "keystroke_form: %s\n", dlerror());
    return 1;
  }
  const std::vector<Variant> params = bench::FormCaptureParams();
  AnsiString retorno;
  try {
    cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
  } catch (const Exception& e) {
    std::fprintf(stderr, "keystroke_form: %s\n", e.what());
    return 1;
  }
  return 0;
}
