/*
 * Tells whether an 11- or 14-character text repeats a single digit.
 */
#include "validation/CpfCnpj.h"

#include "validation/DigitWords.h"

namespace validation {

bool IsRepeatedDigitText(std::string_view text) noexcept {
  // Must come first: the eight-byte loads below need this length.
  if (text.size() != 11 && text.size() != 14) return false;
  const bool digit = words::IsDigit(text[0]);
  return digit & words::TextOneRepeatedCharacter(text);
}

}  // namespace validation
