#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "host/CmnChecks.h"
#include "standins/CheckDigits.h"
#include "validation/IdentifierKinds.h"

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

// Modulus 11 over the first n characters, each counting as its code less 48,
// weights 2, 3, ... from the right, restarting after `cycle` (9 for CNPJ;
// none for CPF).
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

bool CheckDigitsHold(std::string_view s, int cycle) {
  const std::size_t n = s.size() - 2;
  return Mod11(s, n, cycle) == s[n] - '0' && Mod11(s, n + 1, cycle) == s[n + 1] - '0';
}

// 14 characters: twelve digits or upper-case letters, then two decimal check digits.
bool ReferenceCnpj(std::string_view s) {
  if (s.size() != 14 || !AllDigits(s.substr(12))) return false;
  for (char c : s.substr(0, 12))
    if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z')) return false;
  return CheckDigitsHold(s, 9);
}

// Digits only: length, the repeated-digit texts, then the check digits of
// the kind the length gives. Anything else can only be a CNPJ with letters.
bool ReferenceCpfOrCnpj(std::string_view s) {
  if (s.size() != 11 && s.size() != 14) return false;
  if (!AllDigits(s)) return ReferenceCnpj(s);
  if (s.find_first_not_of(s[0]) == std::string_view::npos) return false;
  return CheckDigitsHold(s, s.size() == 14 ? 9 : 0);
}

// The bytes as a CNPJ-like text: twelve digits or letters, then two digits,
// so about one in a hundred has the right check digits; and the same text in
// lower case, which never passes.
std::string Lettered(std::string_view bytes, bool lower) {
  static constexpr std::string_view kUpper = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::string_view kLower = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (std::size_t i = 0; i < bytes.size() && s.size() < 14; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    s += s.size() < 12 ? (lower ? kLower : kUpper)[b % 36] : char('0' + b % 10);
  }
  return s;
}

}  // namespace

void CheckCores(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Most random bytes fail at the length or the prefix; also try the text
  // with the right prefix put in front, so the check digit gets exercised,
  // and the text made into a CNPJ with letters, in upper and lower case.
  const std::string prefixed = "629897" + std::string(text.substr(0, 10));
  const std::string lettered = Lettered(text, false), lowered = Lettered(text, true);
  for (std::string_view s : {text, std::string_view(prefixed), std::string_view(lettered), std::string_view(lowered)}) {
    Require(validation::IsRuvoCardNumber(s) == ReferenceCard(s), "card core and reference differ");
    Require(standins::IsCnpjByCheckDigits(s) == ReferenceCnpj(s), "CNPJ check digits and reference differ");
    const bool accepted =
        validation::CheckIdentifier(AnsiString(s.data(), s.size()), {CPFOk, CGCOk}) == validation::Rejection::None;
    Require(accepted == (ReferenceCard(s) || ReferenceCpfOrCnpj(s)), "table of kinds and reference differ");
  }
}

}  // namespace fuzz
