#pragma once

#include <cstdint>

#include "host/TProcedureVariable.h"
#include "rtl/AnsiString.h"
#include "vcl/TComponent.h"
#include "vcl/Types.h"

// The host's process package: busy indicator and fiscal reports. What the two
// integers of AtivaProcesso mean is the host's; the module passes them through.
using TAtivaProcesso = void(TComponent* Form, const AnsiString& Texto, int32_t Valor1, int32_t Valor2);
using TDesativaProcesso = void();
// Key is the key-down's code, by reference, as the form's key-down received it.
using TRelFiscais = void(TComponent* Form, TObject* Sender, Word& Key);

extern SUL_API TProcedureVariable<TAtivaProcesso> AtivaProcesso;
extern SUL_API TProcedureVariable<TDesativaProcesso> DesativaProcesso;
extern SUL_API TProcedureVariable<TRelFiscais> RelFiscais;
