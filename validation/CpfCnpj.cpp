#include "validation/CpfCnpj.h"

namespace validation {

bool IsRepeatedDigitText(std::string_view text) noexcept {
  if (text.size() != 11 && text.size() != 14) return false;
  return detail::IsDigit(text[0]) & detail::OneRepeatedCharacter(text);
}

bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk) {
  return CpfOrCnpjRule(
      text.bytes(), [&] { return cpfOk(text); }, [&] { return cnpjOk(text); });
}

}  // namespace validation
