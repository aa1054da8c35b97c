#pragma once

#include <string_view>

#include "rtl/AnsiString.h"
#include "validation/Rejection.h"

namespace validation {

// The host's check-digit tests (CPFOk, CGCOk), given the whole entry text.
using CheckDigitsOk = bool (*)(const AnsiString& text);

// The module's rule for a CPF or CNPJ. First the length: 11 or 14.
// A text of digits only then must not be one of the twenty texts of a single
// repeated digit; then the host's CPF test decides, and only if that says no,
// its CNPJ test. Any other text (a CNPJ with letters) must have 14
// characters whose last two are digits, and only the host's CNPJ test is
// asked. The host tests are not asked for a text the earlier steps turn away.
bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk);

// The form's CPF/CNPJ check: None when the rule accepts, else InvalidCpfOrCnpj.
Rejection CheckCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk);

// True for the twenty texts "00000000000" ... "99999999999999".
bool IsRepeatedDigitText(std::string_view text) noexcept;

}  // namespace validation
