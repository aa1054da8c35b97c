#pragma once

#include "rtl/AnsiString.h"

namespace validation {

// The host's check-digit tests (CPFOk, CGCOk), given the whole entry text.
using CheckDigitsOk = bool (*)(const AnsiString& text);

// What a kind's rule may ask of the host.
struct THostChecks {
  CheckDigitsOk cpfOk;
  CheckDigitsOk cnpjOk;
};

// A kind's rule: whether a text that fits the kind's layout is one. It is
// never given a text of another length or with characters the layout refuses.
using KindRule = bool (*)(const AnsiString& text, const THostChecks& host);

}  // namespace validation
