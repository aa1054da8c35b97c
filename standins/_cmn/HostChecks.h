#pragma once

#include <functional>

#include "host/CmnExport.h"
#include "rtl/AnsiString.h"

// A till's own CPF or CNPJ check: installed, it answers CPFOk or CGCOk for
// every call instead of the standard rule; an error it raises reaches the
// caller of CPFOk or CGCOk.
using THostCheck = std::function<bool(const AnsiString& Text)>;

// An empty function restores the standard rule.
CMN_API void SetCPFOkCheck(THostCheck check);
CMN_API void SetCGCOkCheck(THostCheck check);
