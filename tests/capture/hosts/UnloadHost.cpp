// A till that loads the package, captures and unloads it ten times over,
// then changes its application font and deletes its application: what a
// till does that opens the package for each sale. Prints "ok" and exits 0
// when every capture returned its number, no cycle left a form or memory
// behind, and the teardown did not crash.
#include <QFont>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "HostProgram.h"

using namespace host_program;

namespace {
const char kCard[] = "6298970123456784";

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string field;
  long kib = 0;
  while (status >> field)
    if (field == "VmRSS:" && status >> kib) break;
  return kib;
}

[[noreturn]] void Fail(const std::string& why) {
  Line("FAIL: " + why);
  std::exit(1);
}

// One cycle: dlopen, a card typed and confirmed, dlclose.
void Cycle(const char* path) {
  void* package = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!package) Fail(dlerror());
  auto cria = reinterpret_cast<CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  if (!cria) Fail("no CriaDadosRuvo");
  WhenFormShows([](QWidget& form) {
    for (const char* c = kCard; *c; ++c) PressKey(form, Qt::Key_0 + (*c - '0'), QString(QChar(*c)));
    PressKey(form, Qt::Key_Return, QStringLiteral("\r"));
  });
  const std::vector<Variant> params = Params();
  AnsiString retorno;
  cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
  if (retorno != AnsiString(kCard)) Fail("a capture returned " + Printable(retorno));
  if (dlclose(package) != 0) Fail(dlerror());
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
  return __has_feature(address_sanitizer);
#else
  return false;
#endif
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PACKAGE\n", argv[0]);
    return 2;
  }
  auto app = std::make_unique<QApplication>(argc, argv);
  constexpr int kCycles = 10;
  long afterFirst = 0;
  qsizetype windows = 0;
  for (int i = 1; i <= kCycles; ++i) {
    Cycle(argv[1]);
    QCoreApplication::processEvents();
    if (i == 1) {
      afterFirst = ResidentKiB();
      windows = QApplication::topLevelWidgets().size();
    } else if (QApplication::topLevelWidgets().size() != windows) {
      Fail("cycle " + std::to_string(i) + " left " +
           std::to_string(QApplication::topLevelWidgets().size() - windows) + " more window(s)");
    }
  }
  const long growth = ResidentKiB() - afterFirst;
  Line("resident memory after cycle 1: " + std::to_string(afterFirst) + " kB; after cycle " +
       std::to_string(kCycles) + ": +" + std::to_string(growth) + " kB");
  // A form left behind per cycle costs about 2.3 MB; the sanitizer's
  // quarantine holds freed memory, so only the window count holds there.
  if (!UnderAddressSanitizer() && growth > 1024) Fail("memory grew by " + std::to_string(growth) + " kB");

  QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 13));
  QCoreApplication::processEvents();
  app.reset();
  Line("ok");
  return 0;
}
