#include "validation/CpfCnpj.h"

#include <algorithm>

namespace validation {

namespace {
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool IsRepeatedDigitText(std::string_view text) noexcept {
  if (text.size() != 11 && text.size() != 14) return false;
  const char first = text[0];
  return IsDigit(first) && std::all_of(text.begin(), text.end(), [first](char c) { return c == first; });
}

bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk) {
  const std::string_view s = text.bytes();
  if (s.size() != 11 && s.size() != 14) return false;
  // Only a CNPJ may hold letters, and never in its check digits. The CPF
  // test is not asked, so a host whose CPF test skips what is not a digit
  // never takes such a text for a CPF.
  if (!std::all_of(s.begin(), s.end(), IsDigit))
    return s.size() == 14 && IsDigit(s[12]) && IsDigit(s[13]) && cnpjOk(text);
  if (IsRepeatedDigitText(s)) return false;
  if (cpfOk(text)) return true;
  return cnpjOk(text);
}

}  // namespace validation
