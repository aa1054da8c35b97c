#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

namespace validation {

// The host's check-digit tests (CPFOk, CGCOk), given the whole entry text.
using CheckDigitsOk = bool (*)(const AnsiString& text);

// The module's rule for a CPF or CNPJ, in order: length 11 or 14; not one of
// the twenty texts of a single repeated digit; then the host's CPF test, and
// only if that says no, its CNPJ test. The host tests are not asked for a
// text the first two steps turn away.
bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk);

// True for the twenty texts "00000000000" ... "99999999999999".
bool IsRepeatedDigitText(std::string_view text) noexcept;

}  // namespace validation
