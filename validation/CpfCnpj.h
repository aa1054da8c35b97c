#pragma once

#include <cstdint>
#include <string_view>

#include "rtl/AnsiString.h"
#include "validation/DigitWords.h"

namespace validation {

// The host's check-digit tests (CPFOk, CGCOk), given the whole entry text.
using CheckDigitsOk = bool (*)(const AnsiString& text);

// The module's rule for a CPF or CNPJ. First the length: 11 or 14.
// A text of digits only then must not be one of the twenty texts of a single
// repeated digit; then the host's CPF test decides, and only if that says no,
// its CNPJ test. Any other text (a CNPJ with letters) must have 14
// characters whose last two are digits, and only the host's CNPJ test is
// asked. The host tests are not asked for a text the earlier steps turn away.
bool IsCpfOrCnpj(const AnsiString& text, CheckDigitsOk cpfOk, CheckDigitsOk cnpjOk);

// True for the twenty texts "00000000000" ... "99999999999999".
bool IsRepeatedDigitText(std::string_view text) noexcept;

// The same rule over any pair of tests, each called with no argument for the
// text at hand: IsCpfOrCnpj hands it the host's tests, and the benchmarks
// the check-digit rules themselves, to see what the host's calls cost.
template <typename CpfTest, typename CnpjTest>
bool CpfOrCnpjRule(std::string_view s, CpfTest cpfOk, CnpjTest cnpjOk);

namespace detail {
// The text of 11 or 14 characters is looked at as two words of eight that
// overlap in the middle; neither test stops at the first character that
// decides, so neither costs a mispredicted branch on shuffled texts.
inline bool AllDigits(std::string_view s) {
  return words::AllDigits(words::Load8(s, 0)) & words::AllDigits(words::Load8(s, s.size() - 8));
}

inline bool OneRepeatedCharacter(std::string_view s) {
  const uint64_t same = words::kOnes * static_cast<unsigned char>(s[0]);
  return (words::Load8(s, 0) == same) & (words::Load8(s, s.size() - 8) == same);
}

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace detail

template <typename CpfTest, typename CnpjTest>
bool CpfOrCnpjRule(std::string_view s, CpfTest cpfOk, CnpjTest cnpjOk) {
  if (s.size() != 11 && s.size() != 14) return false;
  // Only a CNPJ may hold letters, and never in its check digits. The CPF
  // test is not asked, so a host whose CPF test skips what is not a digit
  // never takes such a text for a CPF.
  if (!detail::AllDigits(s)) return s.size() == 14 && detail::IsDigit(s[12]) && detail::IsDigit(s[13]) && cnpjOk();
  if (detail::OneRepeatedCharacter(s)) return false;
  if (cpfOk()) return true;
  return cnpjOk();
}

}  // namespace validation
