#include "validation/IdentifierKinds.h"

#include <array>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "validation/DigitWords.h"

namespace validation {

namespace {
constexpr std::size_t kKindCount = std::size(kIdentifierKinds);

// A layout as the text's characters are looked at: two words of eight that
// overlap in the middle (DigitWords.h), in the sixteen lanes of one
// register, so that a lane's class never depends on the text's length.
// Bit j: lane j, which holds character j (j < 8) or n - 16 + j (j >= 8).
struct TLayoutLanes {
  std::size_t length;
  uint32_t digitsOnly;    // '9'
  uint32_t capitalsOnly;  // 'L'
};

constexpr std::array<TLayoutLanes, kKindCount> kLayoutLanes = [] {
  std::array<TLayoutLanes, kKindCount> lanes{};
  for (std::size_t k = 0; k < kKindCount; ++k) {
    char c[kMaxIdentifierLength] = {};
    std::size_t n = 0;
    for (char cls : kIdentifierKinds[k].layout)
      if (IsClass(cls)) c[n++] = cls;
    lanes[k].length = n;
    for (std::size_t j = 0; j < 16 && n >= 8; ++j) {
      const char cls = c[j < 8 ? j : n - 16 + j];
      if (cls == '9') lanes[k].digitsOnly |= 1u << j;
      if (cls == 'L') lanes[k].capitalsOnly |= 1u << j;
    }
  }
  return lanes;
}();

// The rows of each length, in table order, so that a text is held against
// only the layouts of its own length (most lengths have one or none).
struct TRowsOfLength {
  uint8_t count = 0;
  std::array<uint8_t, kKindCount> rows{};
};

constexpr std::array<TRowsOfLength, kMaxIdentifierLength + 1> kRowsOfLength = [] {
  std::array<TRowsOfLength, kMaxIdentifierLength + 1> byLength{};
  for (std::size_t k = 0; k < kKindCount; ++k) {
    TRowsOfLength& of = byLength[kLayoutLanes[k].length];
    of.rows[of.count++] = static_cast<uint8_t>(k);
  }
  return byLength;
}();

// Whether the first characters of a text fit a layout: `text` is no longer than it.
bool PrefixFits(std::string_view layout, std::string_view text) {
  std::size_t i = 0;
  for (char cls : layout) {
    if (i == text.size()) break;
    if (IsClass(cls) && !Admits(cls, text[i++])) return false;
  }
  return true;
}

// Which of the sixteen lanes hold a digit and which a capital letter.
struct TLaneClasses {
  uint32_t digits = 0;
  uint32_t capitals = 0;
};

// A text of 8 to 16 characters.
[[gnu::always_inline]] inline TLaneClasses LaneClasses(std::string_view text) {
  const std::size_t n = text.size();
  TLaneClasses c;
#if defined(__SSE2__)
  const __m128i v =
      _mm_set_epi64x(static_cast<long long>(words::Load8(text, n - 8)), static_cast<long long>(words::Load8(text, 0)));
  const __m128i zero = _mm_setzero_si128();
  c.digits = static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(v, _mm_set1_epi8('0')), _mm_set1_epi8(9)), zero)));
  c.capitals = static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(v, _mm_set1_epi8('A')), _mm_set1_epi8(25)), zero)));
#else
  for (std::size_t j = 0; j < 16; ++j) {
    const char ch = text[j < 8 ? j : n - 16 + j];
    c.digits |= uint32_t{ch >= '0' && ch <= '9'} << j;
    c.capitals |= uint32_t{ch >= 'A' && ch <= 'Z'} << j;
  }
#endif
  return c;
}

// Whether lanes of these classes fit row K's layout, its masks constants:
// a '9' lane holds a digit, an 'L' lane a capital, an 'A' lane either.
template <std::size_t K>
[[gnu::always_inline]] inline bool LanesFitRow(const TLaneClasses& c) {
  constexpr TLayoutLanes lanes = kLayoutLanes[K];
  constexpr uint32_t either = 0xFFFF & ~(lanes.digitsOnly | lanes.capitalsOnly);
  return ((c.digits & lanes.digitsOnly) | (c.capitals & lanes.capitalsOnly) | ((c.digits | c.capitals) & either)) ==
         0xFFFF;
}

// The verdict of row K's rule, the rule called directly so that it may be
// inlined. No branch on the verdict, which shuffled texts would mispredict:
// None is 0.
template <std::size_t K>
[[gnu::always_inline]] inline Rejection RowVerdict(const AnsiString& text, const THostChecks& host) {
  static_assert(static_cast<int>(Rejection::None) == 0);
  constexpr KindRule rule = kIdentifierKinds[K].rule;
  return static_cast<Rejection>(static_cast<int>(kIdentifierKinds[K].rejection) * !rule(text, host));
}

// What a text that fits no row is told: the reason of the first row of its length.
constexpr Rejection NoKind(std::size_t n) {
  if (n <= kMaxIdentifierLength && kRowsOfLength[n].count) return kIdentifierKinds[kRowsOfLength[n].rows[0]].rejection;
  return kNoKindRejection;
}

// The rows of length N, in table order, as an index sequence.
template <std::size_t N, std::size_t... I>
constexpr auto RowsOfLength(std::index_sequence<I...>) {
  return std::index_sequence<kRowsOfLength[N].rows[I]...>();
}
template <std::size_t N>
using RowsOf = decltype(RowsOfLength<N>(std::make_index_sequence<kRowsOfLength[N].count>()));

// The first row of length N whose layout a text of that length fits, or
// kKindCount; for N of 8 to 16 each row's test is a few mask operations.
template <std::size_t N, std::size_t... K>
[[gnu::always_inline]] inline std::size_t FirstFittingRow(std::string_view text, std::index_sequence<K...>) {
  std::size_t row = kKindCount;
  if constexpr (sizeof...(K) > 0) {
    if constexpr (N >= 8) {
      const TLaneClasses c = LaneClasses(text);
      (void)((LanesFitRow<K>(c) && (row = K, true)) || ...);
    } else {
      (void)((PrefixFits(kIdentifierKinds[K].layout, text) && (row = K, true)) || ...);
    }
  }
  return row;
}

// The verdict on a text of exactly N characters: its kinds and their
// rules resolved at compile time, so a check costs what its own rule does.
template <std::size_t N, std::size_t... K>
Rejection VerdictOfLength(const AnsiString& text, const THostChecks& host, std::index_sequence<K...> rows) {
  if constexpr (sizeof...(K) == 0) {
    return NoKind(N);
  } else if constexpr (N >= 8) {
    const TLaneClasses c = LaneClasses(text.bytes());
    Rejection verdict = NoKind(N);
    (void)((LanesFitRow<K>(c) && (verdict = RowVerdict<K>(text, host), true)) || ...);
    return verdict;
  } else {
    const std::size_t row = FirstFittingRow<N>(text.bytes(), rows);
    if (row == kKindCount) return NoKind(N);
    return kIdentifierKinds[row].rule(text, host) ? Rejection::None : kIdentifierKinds[row].rejection;
  }
}

template <std::size_t N>
const TIdentifierKind* KindOfLength(std::string_view text) {
  const std::size_t row = FirstFittingRow<N>(text, RowsOf<N>());
  return row < kKindCount ? &kIdentifierKinds[row] : nullptr;
}

// One entry per length a kind may have: the jump a check takes is one
// indexed call, whatever the number of rows.
using TLengthVerdict = Rejection (*)(const AnsiString&, const THostChecks&);
using TLengthKind = const TIdentifierKind* (*)(std::string_view);

template <std::size_t... N>
constexpr std::array<TLengthVerdict, sizeof...(N)> VerdictsByLength(std::index_sequence<N...>) {
  return {
      [](const AnsiString& text, const THostChecks& host) { return VerdictOfLength<N>(text, host, RowsOf<N>()); }...};
}
template <std::size_t... N>
constexpr std::array<TLengthKind, sizeof...(N)> KindsByLength(std::index_sequence<N...>) {
  return {&KindOfLength<N>...};
}

constexpr auto kLengths = std::make_index_sequence<kMaxIdentifierLength + 1>();
constexpr std::array<TLengthVerdict, kMaxIdentifierLength + 1> kVerdictByLength = VerdictsByLength(kLengths);
constexpr std::array<TLengthKind, kMaxIdentifierLength + 1> kKindByLength = KindsByLength(kLengths);
}  // namespace

const TIdentifierKind* KindOf(std::string_view text) noexcept {
  if (text.size() > kMaxIdentifierLength) return nullptr;
  return kKindByLength[text.size()](text);
}

Rejection CheckIdentifier(const AnsiString& text, const THostChecks& host) {
  const std::size_t n = text.bytes().size();
  if (n > kMaxIdentifierLength) return kNoKindRejection;
  return kVerdictByLength[n](text, host);
}

const TIdentifierKind* KindBecoming(std::string_view text) noexcept {
  const TIdentifierKind* becoming = nullptr;
  for (const TIdentifierKind& kind : kIdentifierKinds)
    if (KindLength(kind) >= text.size() && (!becoming || KindLength(kind) < KindLength(*becoming)) &&
        PrefixFits(kind.layout, text))
      becoming = &kind;
  return becoming;
}

std::string Grouped(std::string_view text, bool spaces) {
  const TIdentifierKind* kind = KindBecoming(text);
  if (!kind) return std::string(text);
  std::string shown;
  std::size_t i = 0;
  for (char cls : kind->layout) {
    if (i == text.size()) break;
    if (IsClass(cls))
      shown += text[i++];
    else
      shown += spaces ? ' ' : cls;
  }
  return shown;
}

}  // namespace validation
