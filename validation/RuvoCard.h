#pragma once

#include <string_view>

#include "validation/KindRule.h"

namespace validation {

// A loyalty card number: 16 decimal digits beginning with 629897 whose last
// digit is the Luhn check digit of the first fifteen. Any other text,
// including texts of another length or with non-digits, is not one.
bool IsRuvoCardNumber(std::string_view text) noexcept;

// The card's rule, as the table of kinds calls it; the host is not asked.
bool IsRuvoCard(const AnsiString& text, const THostChecks& host);

}  // namespace validation
