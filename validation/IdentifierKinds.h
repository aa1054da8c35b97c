#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"
#include "validation/CpfCnpj.h"
#include "validation/KindRule.h"
#include "validation/Rejection.h"
#include "validation/RuvoCard.h"

namespace validation {

// One kind of identifier the entry may hold.
//
// The layout gives the characters, one class per character: '9' a digit,
// 'A' a digit or a capital letter, 'L' a capital letter. Any other
// character of it is a separator, shown only when the entry is grouped: the
// layout is also how the kind is written for a person.
struct TIdentifierKind {
  std::string_view name;     // how messages and documents name it
  std::string_view layout;   // its characters and their groups
  KindRule rule;             // the test of a text that fits the layout
  Rejection rejection;       // why the form turns down a text of its length
  std::string_view example;  // one text the rule accepts (the host's checks as the stand-ins answer)
  std::string_view refused;  // one text that fits the layout and the rule refuses
};

#if defined(MOX_EXTRA_IDENTIFIER_KIND)
// A test build's made-up kind: its rule, and MOX_EXTRA_IDENTIFIER_KIND_ROW.
#include MOX_EXTRA_IDENTIFIER_KIND
#endif

// Every kind the entry may hold. A new kind is a row here and its rule.
// No two rows may claim the same text (a test proves it from the layouts).
inline constexpr TIdentifierKind kIdentifierKinds[] = {
    {"cartão RUVO", "9999 9999 9999 9999", IsRuvoCard, Rejection::InvalidCard, "6298970123456784", "6298970123456785"},
    {"CPF", "999.999.999-99", IsCpf, Rejection::InvalidCpfOrCnpj, "52998224725", "11111111111"},
    {"CNPJ", "AA.AAA.AAA/AAAA-99", IsCnpj, Rejection::InvalidCpfOrCnpj, "12ABC34501DE35", "12ABC34501DE36"},
#if defined(MOX_EXTRA_IDENTIFIER_KIND_ROW)
    MOX_EXTRA_IDENTIFIER_KIND_ROW,
#endif
};

// A text of a length no row has: reported as the CPF/CNPJ (the two lengths
// a person is likeliest to get wrong).
inline constexpr Rejection kNoKindRejection = Rejection::InvalidCpfOrCnpj;

constexpr bool IsClass(char c) {
  return c == '9' || c == 'A' || c == 'L';
}

// How many characters a kind's text has.
constexpr std::size_t KindLength(const TIdentifierKind& kind) {
  std::size_t n = 0;
  for (char c : kind.layout) n += IsClass(c);
  return n;
}

// Whether the class `cls` admits the character `c`.
constexpr bool Admits(char cls, char c) {
  const bool digit = c >= '0' && c <= '9', capital = c >= 'A' && c <= 'Z';
  return cls == '9' ? digit : cls == 'A' ? digit || capital : cls == 'L' ? capital : false;
}

// The longest text of any kind: the entry holds no more.
inline constexpr std::size_t kMaxIdentifierLength = [] {
  std::size_t n = 0;
  for (const TIdentifierKind& kind : kIdentifierKinds) n = KindLength(kind) > n ? KindLength(kind) : n;
  return n;
}();
static_assert(kMaxIdentifierLength <= 16, "KindOf looks at sixteen characters at most");

// Whether some kind has the character `c` at some position: what the entry
// lets in.
constexpr bool AnyKindAdmits(char c) {
  for (const TIdentifierKind& kind : kIdentifierKinds)
    for (char cls : kind.layout)
      if (IsClass(cls) && Admits(cls, c)) return true;
  return false;
}

// The kind whose layout `text` fits, or nullptr.
const TIdentifierKind* KindOf(std::string_view text) noexcept;

// The verdict on a whole entry: None when the kind it fits accepts it; else
// that kind's rejection, or for a text that fits none, the rejection of the
// first kind of its length (kNoKindRejection when none has it).
Rejection CheckIdentifier(const AnsiString& text, const THostChecks& host);

// The kind `text` is becoming: of the kinds at least as long whose layout
// its characters fit so far, the shortest (the first in the table among
// equals); nullptr when none.
const TIdentifierKind* KindBecoming(std::string_view text) noexcept;

// `text` written in the groups of the kind it is becoming, a separator
// shown only before a character that follows it; as it is when it is
// becoming none. `spaces` writes every separator as a space, which a
// screen reader reads as a pause.
std::string Grouped(std::string_view text, bool spaces = false);

}  // namespace validation
