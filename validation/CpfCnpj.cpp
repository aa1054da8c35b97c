#include "validation/CpfCnpj.h"

#include <algorithm>

namespace validation {

bool IsRepeatedDigitText(std::string_view text) noexcept {
  if (text.size() != 11 && text.size() != 14) return false;
  const char first = text[0];
  return first >= '0' && first <= '9' && std::all_of(text.begin(), text.end(), [first](char c) { return c == first; });
}

bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk) {
  if (text.Length() != 11 && text.Length() != 14) return false;
  if (IsRepeatedDigitText(text.bytes())) return false;
  if (cpfOk(text)) return true;
  return cnpjOk(text);
}

}  // namespace validation
