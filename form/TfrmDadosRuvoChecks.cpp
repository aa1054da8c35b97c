// The form's two checks: the verdict comes from the pure rules; a rejection
// is one dialog and the silent abort, so the form stays open.
#include "form/EntryRejection.h"
#include "form/TfrmDadosRuvo.h"
#include "host/CmnChecks.h"
#include "validation/CpfCnpj.h"
#include "validation/RuvoCard.h"

void TfrmDadosRuvo::Vd_CartaoRuvo() {
  if (!validation::IsRuvoCardNumber(lblClienteRuvo->Caption().bytes())) RejeitaEntrada(*this, "RUVO_INV");
}

void TfrmDadosRuvo::Vd_CPFCNPJ() {
  if (!validation::IsCpfOrCnpj(lblClienteRuvo->Caption(), CPFOk, CGCOk)) RejeitaEntrada(*this, "CPFCNPJ_INV");
}
