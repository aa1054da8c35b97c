#include "host/CmnChecks.h"

#include <span>

namespace {
bool AllDigits(const AnsiString& text) {
  for (char c : text.bytes())
    if (c < '0' || c > '9') return false;
  return true;
}

// Modulus 11 over the digits with the given weights: a remainder below 2
// gives 0, otherwise 11 less the remainder.
int CheckDigit(const std::string& digits, std::span<const int> weights) {
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) sum += (digits[i] - '0') * weights[i];
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

bool ChecksOut(const AnsiString& text, size_t length, std::span<const int> first, std::span<const int> second) {
  if (size_t(text.Length()) != length || !AllDigits(text)) return false;
  const std::string& d = text.bytes();
  return CheckDigit(d, first) == d[length - 2] - '0' && CheckDigit(d, second) == d[length - 1] - '0';
}
}  // namespace

bool EmptyString(const AnsiString& Text) { return Text.IsEmpty(); }

bool CPFOk(const AnsiString& Text) {
  static constexpr int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return ChecksOut(Text, 11, first, second);
}

bool CGCOk(const AnsiString& Text) {
  static constexpr int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return ChecksOut(Text, 14, first, second);
}
