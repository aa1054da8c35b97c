// The form's two checks: the verdict comes from the pure rules; a rejection
// is one dialog and the silent abort, so the form stays open.
#include "form/TfrmDadosRuvo.h"
#include "host/CmnChecks.h"
#include "host/Mensagem.h"
#include "rtl/SysUtils.h"
#include "validation/CpfCnpj.h"
#include "validation/RuvoCard.h"

namespace {
void Reject(TfrmDadosRuvo& form, const char* key) {
  Mensagem(form.msgPadrao->Msg(AnsiString(key)), AnsiString(), AnsiString("N"), AnsiString("N"), TTipoMsg(3),
           AnsiString(), form.FTitulo, 0, nullptr);
  Abort();
}
}  // namespace

void TfrmDadosRuvo::Vd_CartaoRuvo() {
  if (!validation::IsRuvoCardNumber(lblClienteRuvo->Caption().bytes())) Reject(*this, "RUVO_INV");
}

void TfrmDadosRuvo::Vd_CPFCNPJ() {
  if (!validation::IsCpfOrCnpj(lblClienteRuvo->Caption(), CPFOk, CGCOk)) Reject(*this, "CPFCNPJ_INV");
}
