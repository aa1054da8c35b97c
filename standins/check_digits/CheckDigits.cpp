#include "standins/CheckDigits.h"

#include <cstddef>

#include "validation/DigitWords.h"

namespace standins {

namespace words = validation::words;

// Both checks work out every character and both check digits and join the
// verdicts with & rather than stopping at the first that fails: on a till's
// mix of valid and mistyped numbers each early exit is a branch the
// processor cannot predict, which costs more than the few sums it would
// save. The loops are unrolled and the weights written out, so every
// character stays in a register.
namespace {
// A character's value, its code less 48: 0..9 for a digit, 17..42 for 'A'
// to 'Z'; anything below '0' wraps to a large number. For a character the
// rule refuses the sums are meaningless and unused.
constexpr unsigned Value(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'};
}

// A remainder below 2 gives 0, otherwise 11 less the remainder.
constexpr unsigned CheckDigit(unsigned sum) {
  const unsigned remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}
}  // namespace

bool IsCpfByCheckDigits(std::string_view text) noexcept {
  if (text.size() != 11) return false;
  const bool digits = words::AllDigits(words::Load8(text, 0)) & words::AllDigits(words::Load8(text, 3));
  unsigned v[11];
#pragma GCC unroll 11
  for (std::size_t i = 0; i < 11; ++i) v[i] = Value(text[i]);
  const unsigned first =
      10 * v[0] + 9 * v[1] + 8 * v[2] + 7 * v[3] + 6 * v[4] + 5 * v[5] + 4 * v[6] + 3 * v[7] + 2 * v[8];
  const unsigned second =
      11 * v[0] + 10 * v[1] + 9 * v[2] + 8 * v[3] + 7 * v[4] + 6 * v[5] + 5 * v[6] + 4 * v[7] + 3 * v[8] + 2 * v[9];
  return digits & (CheckDigit(first) == v[9]) & (CheckDigit(second) == v[10]);
}

bool IsCnpjByCheckDigits(std::string_view text) noexcept {
  if (text.size() != 14) return false;
  // Twelve digits or capitals (bytes 0 to 11, two words overlapping), then two digits.
  const bool allowed = words::AllDigitsOrCapitals(words::Load8(text, 0)) &
                       words::AllDigitsOrCapitals(words::Load8(text, 4)) & (Value(text[12]) <= 9) &
                       (Value(text[13]) <= 9);
  unsigned v[14];
#pragma GCC unroll 14
  for (std::size_t i = 0; i < 14; ++i) v[i] = Value(text[i]);
  const unsigned first = 5 * v[0] + 4 * v[1] + 3 * v[2] + 2 * v[3] + 9 * v[4] + 8 * v[5] + 7 * v[6] + 6 * v[7] +
                         5 * v[8] + 4 * v[9] + 3 * v[10] + 2 * v[11];
  const unsigned second = 6 * v[0] + 5 * v[1] + 4 * v[2] + 3 * v[3] + 2 * v[4] + 9 * v[5] + 8 * v[6] + 7 * v[7] +
                          6 * v[8] + 5 * v[9] + 4 * v[10] + 3 * v[11] + 2 * v[12];
  return allowed & (CheckDigit(first) == v[12]) & (CheckDigit(second) == v[13]);
}

}  // namespace standins
