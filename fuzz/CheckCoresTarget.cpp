#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "host/CmnChecks.h"
#include "validation/CpfCnpj.h"
#include "validation/RuvoCard.h"

namespace fuzz {
namespace {
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Written from the rule, not from the core: 16 digits, prefix 629897, and the
// Luhn sum over all sixteen (every second digit from the right doubled) a
// multiple of ten.
bool ReferenceCard(std::string_view s) {
  if (s.size() != 16 || !AllDigits(s) || s.substr(0, 6) != "629897") return false;
  int sum = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    int d = s[15 - i] - '0';
    if (i % 2 == 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  return sum % 10 == 0;
}

// Modulus 11 over the first n digits, weights 2, 3, ... from the right,
// restarting after `cycle` (9 for CNPJ; none for CPF).
int Mod11(std::string_view s, std::size_t n, int cycle) {
  int sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const int fromRight = int(n - 1 - i);
    const int weight = cycle ? fromRight % (cycle - 1) + 2 : fromRight + 2;
    sum += (s[i] - '0') * weight;
  }
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

bool ReferenceCpfOrCnpj(std::string_view s) {
  if ((s.size() != 11 && s.size() != 14) || !AllDigits(s)) return false;
  if (s.find_first_not_of(s[0]) == std::string_view::npos) return false;
  const int cycle = s.size() == 14 ? 9 : 0;
  const std::size_t n = s.size() - 2;
  return Mod11(s, n, cycle) == s[n] - '0' && Mod11(s, n + 1, cycle) == s[n + 1] - '0';
}

}  // namespace

void CheckCores(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Most random bytes fail at the length or the prefix; also try the text
  // with the right prefix put in front, so the check digit gets exercised.
  const std::string prefixed = "629897" + std::string(text.substr(0, 10));
  for (std::string_view s : {text, std::string_view(prefixed)}) {
    Require(validation::IsRuvoCardNumber(s) == ReferenceCard(s), "card core and reference differ");
    Require(validation::IsCpfOrCnpj(AnsiString(s.data(), s.size()), CPFOk, CGCOk) == ReferenceCpfOrCnpj(s),
            "CPF/CNPJ core and reference differ");
  }
}

}  // namespace fuzz
