#include "validation/CheckDigits.h"

#include <cstddef>

namespace validation {

namespace {
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool IsUpperLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// A remainder below 2 gives 0, otherwise 11 less the remainder.
constexpr int CheckDigit(int sum) {
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

// The two check digits at the end of `text` against the N - 2 characters
// before them. `first` weighs the N - 2 leading characters, `second` those
// and the first check digit. The caller has made sure that every character
// is one the rule allows; each counts as its code less 48.
template <size_t N>
bool CheckDigitsMatch(std::string_view text, const int (&first)[N - 2], const int (&second)[N - 1]) {
  int sum1 = 0, sum2 = 0;
  for (size_t i = 0; i < N - 1; ++i) {
    const int value = text[i] - '0';
    if (i < N - 2) sum1 += value * first[i];
    sum2 += value * second[i];
  }
  return CheckDigit(sum1) == text[N - 2] - '0' && CheckDigit(sum2) == text[N - 1] - '0';
}
}  // namespace

bool IsCpfByCheckDigits(std::string_view text) noexcept {
  static constexpr int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  if (text.size() != 11) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return CheckDigitsMatch<11>(text, first, second);
}

bool IsCnpjByCheckDigits(std::string_view text) noexcept {
  static constexpr int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  if (text.size() != 14) return false;
  for (size_t i = 0; i < 12; ++i)
    if (!IsDigit(text[i]) && !IsUpperLetter(text[i])) return false;
  if (!IsDigit(text[12]) || !IsDigit(text[13])) return false;
  return CheckDigitsMatch<14>(text, first, second);
}

}  // namespace validation
