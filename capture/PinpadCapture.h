#pragma once

#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

class TfrmDadosRuvo;

namespace Cli_Mox04526 {

class TCaptureParams;

// Shows the form modally and returns what it stored.
void CapturaNoFormulario(TfrmDadosRuvo& form, AnsiString& Retorno);

// Asks whether to key the CPF/CNPJ on the PIN pad and runs that capture,
// falling back to the form on a failure status.
void CapturaNoPinpad(TfrmDadosRuvo& form, const TCaptureParams& p, Variant& RetornoPinpad, AnsiString& Retorno);

}  // namespace Cli_Mox04526
