#pragma once

#include <string_view>

#include "validation/DigitWords.h"

namespace bench {

// validation::IsCpfOrCnpj's rule over any pair of tests, each called with no
// argument for the text at hand, so that a benchmark can hand it the
// check-digit rules themselves and see what the host's calls cost. The
// verdicts stay those of the module's rule: bench/compare_validators checks
// them against the peers' on every run.
template <typename CpfTest, typename CnpjTest>
bool CpfOrCnpjRule(std::string_view s, CpfTest cpfOk, CnpjTest cnpjOk) {
  namespace words = validation::words;
  if (s.size() != 11 && s.size() != 14) return false;
  if (!words::TextAllDigits(s)) return s.size() == 14 && words::IsDigit(s[12]) && words::IsDigit(s[13]) && cnpjOk();
  if (words::TextOneRepeatedCharacter(s)) return false;
  if (cpfOk()) return true;
  return cnpjOk();
}

}  // namespace bench
