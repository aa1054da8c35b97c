#pragma once

#include <string_view>

#include "validation/DigitWords.h"
#include "validation/KindRule.h"

namespace validation {

// The CPF's rule, for 11 digits: not one of the ten texts of a single
// repeated digit; then the host's CPF test decides, and only if that says
// no, its CNPJ test.
// Inline, so that the table of kinds has it without a call.
inline bool IsCpf(const AnsiString& text, const THostChecks& host) {
  if (words::TextOneRepeatedCharacter(text.bytes())) return false;
  return host.cpfOk(text) || host.cnpjOk(text);
}

// The CNPJ's rule, for 12 digits or capitals and then two digits. Digits
// only: as a CPF's, with its own ten repeated texts. With a letter, only the
// host's CNPJ test is asked, so a host whose CPF test skips what is not a
// digit never takes such a text for a CPF.
inline bool IsCnpj(const AnsiString& text, const THostChecks& host) {
  const std::string_view s = text.bytes();
  // Of digits and capitals, only capitals have bit 6 set.
  if (((words::Load8(s, 0) | words::Load8(s, 6)) & (0x40 * words::kOnes)) != 0) return host.cnpjOk(text);
  if (words::TextOneRepeatedCharacter(s)) return false;
  return host.cpfOk(text) || host.cnpjOk(text);
}

}  // namespace validation
