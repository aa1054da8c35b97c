#pragma once

#include <string_view>

#include "validation/Rejection.h"

namespace validation {

// A loyalty card number: 16 decimal digits beginning with 629897 whose last
// digit is the Luhn check digit of the first fifteen. Any other text,
// including texts of another length or with non-digits, is not one.
bool IsRuvoCardNumber(std::string_view text) noexcept;

// The form's card check: None for a card number, else InvalidCard.
Rejection CheckRuvoCard(std::string_view text) noexcept;

}  // namespace validation
