#pragma once

#include <string_view>

namespace standins {

// The revenue service's modulus-11 check digits. Each of the two check
// digits is the weighted sum of the characters before it, taken modulo 11:
// a remainder below 2 gives 0, any other 11 less the remainder. Any text that
// does not fit is simply not a number of that kind, never an error.

// A CPF: exactly 11 ASCII digits; weights 10 down to 2 over the first nine
// for the first check digit, 11 down to 2 over the first ten for the second.
bool IsCpfByCheckDigits(std::string_view text) noexcept;

// A CNPJ, numeric or alphanumeric: exactly 14 characters, the first twelve
// each a digit or an upper-case letter 'A' to 'Z', the last two the decimal
// check digits. A character counts as its code less 48, so digits keep their
// value and 'A' = 17 ... 'Z' = 42. Weights 5,4,3,2,9,8,7,6,5,4,3,2 over the
// twelve for the first check digit; 6,5,4,3,2,9,8,7,6,5,4,3,2 over the
// twelve and the first check digit for the second. Lower-case letters, a
// letter in either check digit and every other character make it no CNPJ.
bool IsCnpjByCheckDigits(std::string_view text) noexcept;

}  // namespace standins
