#pragma once

#include <cstdint>

#include "host/TProcedureVariable.h"
#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

// The host's PIN-pad package. The module hands over five texts and 0 from
// the host's own parameters and relies only on what the procedure leaves in
// RetornoPinpad: element 0 the status, element 2 the text read on the PIN pad.
using TDigitaCpfPinpad = void(const AnsiString& Texto1, const AnsiString& Texto2, const AnsiString& Texto3,
                              const AnsiString& Texto4, const AnsiString& Texto5, int32_t Valor,
                              Variant& RetornoPinpad);

extern SUL_API TProcedureVariable<TDigitaCpfPinpad> DigitaCpfPinpad;
