#pragma once

#include <cstdint>
#include <string_view>

// The one rule by which the library reads an integer from text, shared by
// StrToInt and the variant conversions: optional ASCII blanks (space, tab)
// around, an optional '+' or '-', then one or more ASCII decimal digits.
// No hexadecimal, no thousands separators, no fraction, no exponent.
// Internal to the library (not exported).
class IntegerText {
 public:
  enum class Outcome { Ok, Invalid, Overflow };

  // "value" is written only on Ok.
  static Outcome Parse(std::string_view text, int32_t& value) noexcept;
  static Outcome Parse(std::u16string_view text, int32_t& value) noexcept;

  // Decimal text of a value, into "buffer" (at least 21 chars); returns the length.
  static int Format(int64_t value, char* buffer) noexcept;
};
