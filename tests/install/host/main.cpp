// A till built against the installed module alone. It loads the installed
// package with dlopen, fills the host's four procedure variables, and runs
// three captures: one whose parameters do not convert (the error must reach
// the host as the layer's Exception, Retorno untouched), one card number
// typed and confirmed with Enter, and one left with Esc.
#include <dlfcn.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "_cmn/MensagemPresenter.h"
#include "capture/Cli_Mox04526.h"
#include "capture/HostValues.h"
#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/Exception.h"
#include "vcl/EventGuard.h"

#ifndef MOX_PLUGIN
#error "MOX_PLUGIN: the installed package's path"
#endif

namespace {
using CriaDadosRuvoFn = decltype(&::CriaDadosRuvo);

void Line(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}

struct Key {
  int code;
  QString text;
};

std::vector<Key> Keys(const std::string& digits, Key last) {
  std::vector<Key> keys;
  for (char c : digits) keys.push_back({Qt::Key_0 + (c - '0'), QString(QChar(c))});
  keys.push_back(last);
  return keys;
}

// Posts the keys to the form once it shows modally, one per turn of the loop.
void TypeWhenShown(std::vector<Key> keys, size_t next = 0, int waits = 0) {
  QTimer::singleShot(0, [keys = std::move(keys), next, waits]() mutable {
    QWidget* form = QApplication::activeModalWidget();
    if (!form || !form->isVisible()) {
      if (waits > 200000) {
        Line("host: the form never showed");
        std::_Exit(1);
      }
      TypeWhenShown(std::move(keys), next, waits + 1);
      return;
    }
    if (next == keys.size()) return;
    const Key& k = keys[next];
    QKeyEvent down(QEvent::KeyPress, k.code, Qt::NoModifier, k.text);
    QApplication::sendEvent(form, &down);
    QKeyEvent up(QEvent::KeyRelease, k.code, Qt::NoModifier, k.text);
    QApplication::sendEvent(form, &up);
    TypeWhenShown(std::move(keys), next + 1, 0);
  });
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);

  void* package = dlopen(MOX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    Line(std::string("host: dlopen: ") + dlerror());
    return 1;
  }
  auto cria = reinterpret_cast<CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  if (!cria) {
    Line("host: CriaDadosRuvo not exported");
    return 1;
  }
  Line(std::string("host: loaded ") + MOX_PLUGIN);

  // What a till sets before it enables the PIN-pad path.
  DigitaCpfPinpad = [](const AnsiString&, const AnsiString&, const AnsiString&, const AnsiString&, const AnsiString&,
                       int32_t, Variant& retorno) { retorno[0] = Variant(int32_t{5}); };
  AtivaProcesso = [](TComponent*, const AnsiString&, int32_t, int32_t) {};
  DesativaProcesso = [] {};
  RelFiscais = [](TComponent*, TObject*, Word&) {};
  // No dialog may wait for a person here.
  SetMensagemPresenter([](const MensagemArgs& m) {
    Line("host: dialog: " + m.Texto.ToUtf8());
    return false;
  });
  SetExceptionPresenter([](const Exception& e) { Line("host: error dialog: " + e.Message().ToUtf8()); });

  int failures = 0;
  auto expect = [&](const std::string& what, const AnsiString& got, const char* want) {
    const bool ok = got == AnsiString(want);
    Line("host: " + what + ": " + (ok ? "ok" : "FAILED, got \"" + got.ToUtf8() + "\", want \"" + want + "\""));
    if (!ok) ++failures;
  };

  {
    std::vector<Variant> p = Cli_Mox04526::DefaultHostValues();
    p[Cli_Mox04526::HostValueIndex("busyValue1")] = Variant(AnsiString("abc"));
    AnsiString retorno("kept");
    try {
      cria(p.data(), static_cast<int>(p.size()) - 1, retorno);
      Line("host: a parameter that does not convert: FAILED, no error");
      ++failures;
    } catch (const Exception& e) {
      Line(std::string("host: caught ") + e.ClassName() + ": " + e.Message().ToUtf8());
    }
    expect("Retorno after the error", retorno, "kept");
  }
  {
    std::vector<Variant> p = Cli_Mox04526::DefaultHostValues();
    AnsiString retorno;
    TypeWhenShown(Keys("6298970123456784", {Qt::Key_Return, "\r"}));
    cria(p.data(), static_cast<int>(p.size()) - 1, retorno);
    expect("card confirmed with Enter", retorno, "6298970123456784");
  }
  {
    std::vector<Variant> p = Cli_Mox04526::DefaultHostValues();
    AnsiString retorno("old");
    TypeWhenShown(Keys("123", {Qt::Key_Escape, "\x1b"}));
    cria(p.data(), static_cast<int>(p.size()) - 1, retorno);
    expect("left with Esc", retorno, "");
  }
  Line(failures ? "host: FAILED" : "host: all captures as expected");
  return failures ? 1 : 0;
}
