#include "validation/CpfCnpj.h"

#include "validation/DigitWords.h"

namespace validation {

bool IsRepeatedDigitText(std::string_view text) noexcept {
  if (text.size() != 11 && text.size() != 14) return false;
  const bool digit = words::IsDigit(text[0]);
  return digit & words::TextOneRepeatedCharacter(text);
}

bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk) {
  const std::string_view s = text.bytes();
  if (s.size() != 11 && s.size() != 14) return false;
  // Only a CNPJ may hold letters, and never in its check digits. The CPF
  // test is not asked, so a host whose CPF test skips what is not a digit
  // never takes such a text for a CPF.
  if (!words::TextAllDigits(s)) return s.size() == 14 && words::IsDigit(s[12]) && words::IsDigit(s[13]) && cnpjOk(text);
  if (words::TextOneRepeatedCharacter(s)) return false;
  return cpfOk(text) || cnpjOk(text);
}

Rejection CheckCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk) {
  return IsCpfOrCnpj(text, cpfOk, cnpjOk) ? Rejection::None : Rejection::InvalidCpfOrCnpj;
}

}  // namespace validation
