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

constexpr std::array<TLayoutLanes, kKindCount> kLanes = [] {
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
    TRowsOfLength& of = byLength[kLanes[k].length];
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

// Row K when a text of n characters with these lanes fits it.
template <std::size_t K>
[[gnu::always_inline]] inline bool FitsRow(std::size_t n, const TLaneClasses& c) {
  constexpr TLayoutLanes lanes = kLanes[K];
  return n == lanes.length && ((lanes.digitsOnly & c.capitals) | (lanes.capitalsOnly & c.digits)) == 0;
}

// The first row a text of 8 to 16 characters fits, each row's test
// written out with its masks as constants; kKindCount when none.
template <std::size_t... K>
[[gnu::always_inline]] inline std::size_t FittingRow(std::string_view text, const TLaneClasses& c,
                                                     std::index_sequence<K...>) {
  std::size_t row = kKindCount;
  if ((c.digits | c.capitals) != 0xFFFF) return row;
  (void)((FitsRow<K>(text.size(), c) && (row = K, true)) || ...);
  return row;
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

// The verdict on a text of 8 to 16 characters, or false when it fits no row.
template <std::size_t... K>
[[gnu::always_inline]] inline bool FittingVerdict(const AnsiString& text, const THostChecks& host,
                                                  const TLaneClasses& c, Rejection& verdict,
                                                  std::index_sequence<K...>) {
  if ((c.digits | c.capitals) != 0xFFFF) return false;
  return ((FitsRow<K>(text.bytes().size(), c) && (verdict = RowVerdict<K>(text, host), true)) || ...);
}

constexpr auto kRows = std::make_index_sequence<kKindCount>();

// What a text that fits no row is told: the reason of the first row of its length.
Rejection NoKind(std::size_t n) {
  if (n <= kMaxIdentifierLength && kRowsOfLength[n].count) return kIdentifierKinds[kRowsOfLength[n].rows[0]].rejection;
  return kNoKindRejection;
}

// A text shorter than eight characters, held against the layouts one
// character at a time; or longer than any kind.
[[gnu::noinline]] const TIdentifierKind* ShortKindOf(std::string_view text) {
  const std::size_t n = text.size();
  if (n > kMaxIdentifierLength) return nullptr;
  for (std::size_t i = 0; i < kRowsOfLength[n].count; ++i)
    if (PrefixFits(kIdentifierKinds[kRowsOfLength[n].rows[i]].layout, text))
      return &kIdentifierKinds[kRowsOfLength[n].rows[i]];
  return nullptr;
}
}  // namespace

const TIdentifierKind* KindOf(std::string_view text) noexcept {
  if (text.size() < 8 || text.size() > kMaxIdentifierLength) return ShortKindOf(text);
  const std::size_t row = FittingRow(text, LaneClasses(text), kRows);
  return row < kKindCount ? &kIdentifierKinds[row] : nullptr;
}

Rejection CheckIdentifier(const AnsiString& text, const THostChecks& host) {
  const std::size_t n = text.bytes().size();
  if (n < 8 || n > kMaxIdentifierLength) {
    const TIdentifierKind* kind = ShortKindOf(text.bytes());
    if (!kind) return NoKind(n);
    return kind->rule(text, host) ? Rejection::None : kind->rejection;
  }
  Rejection verdict = Rejection::None;
  if (FittingVerdict(text, host, LaneClasses(text.bytes()), verdict, kRows)) return verdict;
  return NoKind(n);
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
