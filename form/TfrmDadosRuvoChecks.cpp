// The form's two checks: the verdict comes from the pure rules; a rejection
// is one dialog and the silent abort, so the form stays open.
#include "form/EntryRejection.h"
#include "form/TfrmDadosRuvo.h"
#include "host/CmnChecks.h"
#include "validation/CpfCnpj.h"
#include "validation/RuvoCard.h"

using validation::Rejection;

void TfrmDadosRuvo::Vd_CartaoRuvo() {
  const Rejection reason = validation::CheckRuvoCard(lblClienteRuvo->Caption().bytes());
  if (reason != Rejection::None) RejeitaEntrada(*msgPadrao, FTitulo, reason);
}

void TfrmDadosRuvo::Vd_CPFCNPJ() {
  const Rejection reason = validation::CheckCpfOrCnpj(lblClienteRuvo->Caption(), CPFOk, CGCOk);
  if (reason != Rejection::None) RejeitaEntrada(*msgPadrao, FTitulo, reason);
}
