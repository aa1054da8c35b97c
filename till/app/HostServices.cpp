#include "HostServices.h"

#include <cstdio>
#include <memory>
#include <string>

#include <QWidget>

#include "BusyIndicator.h"
#include "FiscalReportsDialog.h"
#include "PinpadWindow.h"
#include "TillOptions.h"
#include "_cmn/MensagemPresenter.h"
#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "vcl/EventGuard.h"

namespace {
void Line(const std::string& s) {
  std::fprintf(stderr, "%s\n", s.c_str());
  std::fflush(stderr);
}

std::string Utf8(const AnsiString& s) {
  return s.ToUtf8();
}

// A whole number is the status as an integer; anything else (d:2.5, null,
// empty, a text) is handed over as such, to see how the module copes.
Variant StatusValue(const std::string& s) {
  if (auto n = ParseParamValue("i:" + s)) return *n;
  return *ParseParamValue(s);
}
}  // namespace

void InstallScriptedHostServices(const TillOptions& options) {
  const bool yes = options.answerYes;
  SetMensagemPresenter([yes](const MensagemArgs& m) {
    Line("dialog: " + Utf8(m.Texto));
    return m.Tipo == tmPergunta || m.SimNao == AnsiString("S") ? yes : true;
  });
  SetExceptionPresenter([](const Exception& e) { Line("dialog: " + Utf8(e.Message())); });

  AtivaProcesso = [](TComponent*, const AnsiString& text, int32_t a, int32_t b) {
    Line("busy on: " + Utf8(text) + "|" + std::to_string(a) + "|" + std::to_string(b));
  };
  DesativaProcesso = [] { Line("busy off"); };
  RelFiscais = [](TComponent*, TObject*, Word&) { Line("fiscal reports"); };

  // --pinpad STATUS[:TEXT]; without it the PIN pad answers status 5, a
  // capture the customer cancelled, so the form takes over.
  std::string status = "5", text;
  if (options.pinpad) {
    const auto colon = options.pinpad->find(':');
    status = options.pinpad->substr(0, colon);
    if (colon != std::string::npos) text = options.pinpad->substr(colon + 1);
  }
  const std::optional<std::string> failure = options.pinpadError;
  DigitaCpfPinpad = [status, text, failure](const AnsiString& t1, const AnsiString& t2, const AnsiString& t3,
                                            const AnsiString& t4, const AnsiString& t5, int32_t value,
                                            Variant& retorno) {
    Line("pinpad: " + Utf8(t1) + "|" + Utf8(t2) + "|" + Utf8(t3) + "|" + Utf8(t4) + "|" + Utf8(t5) + "|" +
         std::to_string(value));
    if (failure) throw Exception(AnsiString::FromUtf8(*failure));
    retorno[0] = StatusValue(status);
    retorno[2] = Variant(AnsiString::FromUtf8(text));
  };
}

void InstallInteractiveHostServices(void* package) {
  SetMensagemPresenter(nullptr);
  SetExceptionPresenter(nullptr);
  auto busy = std::make_shared<std::unique_ptr<BusyIndicator>>();
  AtivaProcesso = [busy, package](TComponent*, const AnsiString& text, int32_t, int32_t) {
    *busy = std::make_unique<BusyIndicator>(package, text.ToUnicode());
    (*busy)->show();
  };
  DesativaProcesso = [busy] { busy->reset(); };
  DigitaCpfPinpad = [](const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                       const AnsiString& t5, int32_t, Variant& retorno) {
    PinpadWindow pinpad({t1.ToUnicode(), t2.ToUnicode(), t3.ToUnicode(), t4.ToUnicode(), t5.ToUnicode()});
    const bool entered = pinpad.exec() == QDialog::Accepted;
    retorno[0] = Variant(int32_t{entered ? 0 : 5});
    retorno[2] = Variant(AnsiString::FromUnicode(pinpad.Digits()));
  };
  RelFiscais = [](TComponent* form, TObject*, Word&) {
    FiscalReportsDialog dialog(dynamic_cast<QWidget*>(form));
    dialog.exec();
  };
}
