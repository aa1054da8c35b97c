#include "capture/Cli_Mox04526.h"

#include <QApplication>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "capture/PinpadCapture.h"
#include "form/TfrmDadosRuvo.h"
#include "rtl/SysUtils.h"

namespace Cli_Mox04526 {

TfrmDadosRuvo* frmDadosRuvo = nullptr;

namespace {
constexpr int kParamCount = 17;
// Written on the interface's thread only; a call from another thread is
// refused before it is read, and an atomic makes even that read safe.
std::atomic<bool> capturing{false};

// Marks a capture in progress for the length of one call.
class TCaptureScope {
 public:
  TCaptureScope() { capturing = true; }
  ~TCaptureScope() { capturing = false; }
  TCaptureScope(const TCaptureScope&) = delete;
  TCaptureScope& operator=(const TCaptureScope&) = delete;
};

// The form is a window of the application it was created under and cannot
// outlive it: the application takes the form's window down with it, and a
// later application would never show the form. So the form goes while its
// application is still whole (post routines run first when it is
// destroyed), and the next call creates a new one. A form still showing is
// only let go of; the call showing it holds it to its end.
void ReleaseFormWithApplication() {
  TfrmDadosRuvo* form = std::exchange(frmDadosRuvo, nullptr);
  if (form && !capturing) delete form;
}

// The routine's code leaves with the package.
struct TFormReleaseRegistration {
  ~TFormReleaseRegistration() { qRemovePostRoutine(ReleaseFormWithApplication); }
} formReleaseRegistration;

// The count a person reads: an index below -1 (INT32_MIN, say) is no list at all.
std::string ReceivedCount(int64_t count) {
  if (count <= 0) return " nenhum valor";
  if (count == 1) return " 1 valor";
  return "s " + std::to_string(count) + " valores";
}

TfrmDadosRuvo* CreateForm() {
  auto* form = new TfrmDadosRuvo(nullptr);
  qAddPostRoutine(ReleaseFormWithApplication);
  // A host that deletes its windows itself takes the form with them.
  QObject::connect(form, &QObject::destroyed, [form] {
    if (frmDadosRuvo == form) frmDadosRuvo = nullptr;
  });
  return form;
}
}  // namespace

void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno) {
  // The host calls on its interface thread, one call at a time, with 17
  // values; a host that breaks any of that gets a clear error before
  // anything is touched. The thread comes first: nothing else may be read
  // from another thread.
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() != app->thread())
    throw Exception(AnsiString::FromUtf8("A captura só pode ser chamada na thread da interface do caixa"));
  if (!qobject_cast<QApplication*>(app))
    throw Exception(AnsiString::FromUtf8("Não há aplicação Qt para exibir o formulário de captura"));
  if (capturing)
    throw Exception(AnsiString::FromUtf8("Já existe uma captura de identificação do cliente em andamento"));
  if (!Params || Params_High < kParamCount - 1)
    throw Exception(AnsiString::FromUtf8("A lista de parâmetros deve ter pelo menos 17 valores (recebido" +
                                         ReceivedCount(Params ? int64_t{Params_High} + 1 : 0) + ")"));
  TCaptureScope scope;

  // The call's own copy of the values it reads (0 and 7 to 16); those it
  // never reads (1 to 6, beyond 16) may hold anything and stay untouched.
  std::vector<Variant> params(kParamCount);
  params[0] = Params[0];
  for (int i = 7; i < kParamCount; ++i) params[static_cast<size_t>(i)] = Params[i];
  TCaptureParams p;
  p.titulo = params[0].ToAnsiString();
  p.tef = params[7].ToAnsiString();
  p.processo1 = params[8].ToInt32();
  p.processo2 = params[9].ToInt32();
  p.avisoStatus = params[10].ToInt32();
  p.pinpad = params[11].ToAnsiString();
  for (int i = 0; i < 5; ++i) p.conexao[i] = params[static_cast<size_t>(12 + i)].ToAnsiString();

  if (!frmDadosRuvo) frmDadosRuvo = CreateForm();
  frmDadosRuvo->InicializaForm(params.data(), kParamCount - 1);

  Variant RetornoPinpad = VarArrayCreate(0, 9, varVariant);

  if (p.tef == AnsiString("S") && p.pinpad == AnsiString("T"))
    CapturaNoPinpad(*frmDadosRuvo, p, RetornoPinpad, Retorno);
  else
    CapturaNoFormulario(*frmDadosRuvo, Retorno);
}

}  // namespace Cli_Mox04526

extern "C" void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno)
    __attribute__((alias("_ZN12Cli_Mox0452613CriaDadosRuvoEPK7VariantiR10AnsiString")));
