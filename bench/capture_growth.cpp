// Memory over many captures in one process, as a till runs all day: a host
// that loads the package, and for each capture types a card number and Enter
// into the shown form. After a warm-up it notes the heap bytes in use
// (mallinfo2) and the resident size, runs the captures, and notes them again;
// a leak of a few bytes a capture shows in the heap's growth, which peak
// sizes of two processes would hide. Prints one line: captures, heap bytes
// before and after, resident KiB before and after. Run it with glibc's
// thread cache off (GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as
// bench_memory does): the chunks that cache holds count as in use.
//   capture_growth [CAPTURES [WARMUP]]   (default 10000 and 200)
#include <dlfcn.h>
#include <malloc.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExposeProbe.h"
#include "FormCaptureHost.h"
#include "ProbeReport.h"
#include "rtl/Exception.h"
#include "vcl/TForm.h"

namespace {
const std::string kCard = "6298970123456784";

void Keystroke(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

// What a person at the till does once the form shows: the card, then Enter.
void TypeCard(QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TForm*>(w); form && form->windowHandle() == window && form->isVisible()) {
      for (char c : kCard) Keystroke(form, Qt::Key(c), QString(QChar(c)));
      Keystroke(form, Qt::Key_Return, QStringLiteral("\r"));
    }
}

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}
}  // namespace

int main(int argc, char** argv) {
  const int captures = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int warmup = argc > 2 ? std::atoi(argv[2]) : 200;
  if (captures < 1 || warmup < 1) {
    std::fprintf(stderr, "usage: capture_growth [CAPTURES [WARMUP]]\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (!bench::LoadHostPackages(argv[0])) {
    std::fprintf(stderr, "capture_growth: %s\n", dlerror());
    return 1;
  }
  void* package = dlopen(bench::PackagePath(argv[0]).c_str(), RTLD_NOW | RTLD_LOCAL);
  auto cria = package ? reinterpret_cast<bench::CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo")) : nullptr;
  if (!cria) {
    std::fprintf(stderr, "capture_growth: %s\n", dlerror());
    return 1;
  }
  const std::vector<Variant> params = bench::FormCaptureParams();
  ExposeProbe probe([](QWindow* window) { QTimer::singleShot(0, [window] { TypeCard(window); }); });
  auto capture = [&] {
    AnsiString retorno;
    cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
    return retorno.bytes() == kCard;
  };
  try {
    for (int i = 0; i < warmup; ++i)
      if (!capture()) throw Exception(AnsiString("a warm-up capture returned something else"));
    const std::size_t heapBefore = HeapInUse();
    const long residentBefore = bench::ResidentKiB();
    for (int i = 0; i < captures; ++i)
      if (!capture()) throw Exception(AnsiString("a capture returned something else"));
    std::printf("%d %zu %zu %ld %ld\n", captures, heapBefore, HeapInUse(), residentBefore, bench::ResidentKiB());
  } catch (const Exception& e) {
    std::fprintf(stderr, "capture_growth: %s\n", e.what());
    return 1;
  }
  return 0;
}
