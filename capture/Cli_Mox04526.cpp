#include "capture/Cli_Mox04526.h"

#include <QApplication>
#include <QThread>

#include <string>
#include <vector>

#include "capture/PinpadCapture.h"
#include "form/TfrmDadosRuvo.h"
#include "rtl/SysUtils.h"

namespace Cli_Mox04526 {

TfrmDadosRuvo* frmDadosRuvo = nullptr;

namespace {
constexpr int kParamCount = 17;
bool capturing = false;

// Marks a capture in progress for the length of one call.
class TCaptureScope {
 public:
  TCaptureScope() { capturing = true; }
  ~TCaptureScope() { capturing = false; }
  TCaptureScope(const TCaptureScope&) = delete;
  TCaptureScope& operator=(const TCaptureScope&) = delete;
};
}  // namespace

void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno) {
  // The host guarantees 17 values and one call at a time; a host that breaks
  // either gets a clear error before anything is touched.
  if (capturing)
    throw Exception(AnsiString::FromUtf8("Já existe uma captura de identificação do cliente em andamento"));
  if (!Params || Params_High < kParamCount - 1)
    throw Exception(AnsiString::FromUtf8("A lista de parâmetros deve ter pelo menos 17 valores (recebidos " +
                                         std::to_string(Params ? Params_High + 1 : 0) + ")"));
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw Exception(AnsiString::FromUtf8("Não há aplicação Qt para exibir o formulário de captura"));
  if (QThread::currentThread() != QCoreApplication::instance()->thread())
    throw Exception(AnsiString::FromUtf8("A captura só pode ser chamada na thread da interface do caixa"));
  TCaptureScope scope;

  // The call's own copy of the list: the values it reads, and never those
  // beyond index 16, which may hold anything.
  const std::vector<Variant> params(Params, Params + kParamCount);
  TCaptureParams p;
  p.titulo = params[0].ToAnsiString();
  p.tef = params[7].ToAnsiString();
  p.processo1 = params[8].ToInt32();
  p.processo2 = params[9].ToInt32();
  p.avisoStatus = params[10].ToInt32();
  p.pinpad = params[11].ToAnsiString();
  for (int i = 0; i < 5; ++i) p.conexao[i] = params[static_cast<size_t>(12 + i)].ToAnsiString();

  if (!frmDadosRuvo) frmDadosRuvo = new TfrmDadosRuvo(nullptr);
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
