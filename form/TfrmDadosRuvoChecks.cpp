// The form's two checks. Both judge the entry by the table of kinds, so a
// host calling either gets the verdict the kind of the text gives; a
// rejection is one dialog and the silent abort, so the form stays open.
#include "form/EntryDisplay.h"
#include "form/EntryRejection.h"
#include "form/TfrmDadosRuvo.h"

void TfrmDadosRuvo::Vd_CartaoRuvo() {
  ValidaEntrada(*msgPadrao, FTitulo, EntryText(*this));
}

void TfrmDadosRuvo::Vd_CPFCNPJ() {
  ValidaEntrada(*msgPadrao, FTitulo, EntryText(*this));
}
