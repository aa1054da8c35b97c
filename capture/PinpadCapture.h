#pragma once

#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

class TfrmDadosRuvo;

namespace Cli_Mox04526 {

// The converted values of the host's list that the capture paths use.
struct TCaptureParams {
  AnsiString titulo;        // Params[0]
  AnsiString tef;           // Params[7]
  int32_t processo1 = 0;    // Params[8]
  int32_t processo2 = 0;    // Params[9]
  int32_t avisoStatus = 0;  // Params[10]
  AnsiString pinpad;        // Params[11]
  AnsiString conexao[5];    // Params[12] to Params[16]
};

// Shows the form modally and returns what it stored.
void CapturaNoFormulario(TfrmDadosRuvo& form, AnsiString& Retorno);

// Asks whether to key the CPF/CNPJ on the PIN pad and runs that capture,
// falling back to the form on a failure status.
void CapturaNoPinpad(TfrmDadosRuvo& form, const TCaptureParams& p, Variant& RetornoPinpad, AnsiString& Retorno);

}  // namespace Cli_Mox04526
