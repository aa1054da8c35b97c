#include "standins/CheckDigits.h"

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "validation/DigitWords.h"

namespace standins {

namespace words = validation::words;

// Both checks work out every character and both check digits and join the
// verdicts with & rather than stopping at the first that fails: on a till's
// mix of valid and mistyped numbers each early exit is a branch the
// processor cannot predict, which costs more than the few sums it would
// save. The loops are unrolled and the weights written out, so every
// character stays in a register.
namespace {
// A character's value, its code less 48: 0..9 for a digit, 17..42 for 'A'
// to 'Z'; anything below '0' wraps to a large number. For a character the
// rule refuses the sums are meaningless and unused.
constexpr unsigned Value(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'};
}

// A remainder below 2 gives 0, otherwise 11 less the remainder.
constexpr unsigned CheckDigit(unsigned sum) {
  const unsigned remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}
}  // namespace

#if defined(__SSE2__) && defined(__x86_64__)
namespace {
// A text of 8 to 16 characters in one SSE register as two words of eight
// that overlap in the middle, loaded straight from memory: lane j holds
// character j (j < 8) or n - 16 + j (j >= 8), so no byte past the text is
// read and every lane holds one of its characters.
__m128i Load(std::string_view text) {
  const auto* at = reinterpret_cast<const __m128i*>(text.data());
  const auto* back = reinterpret_cast<const __m128i*>(text.data() + text.size() - 8);
  return _mm_unpacklo_epi64(_mm_loadl_epi64(at), _mm_loadl_epi64(back));
}

// 0xFF in each byte of `chars` that lies in lo..hi, 0 in the others.
__m128i InRange(__m128i chars, char lo, char hi) {
  const __m128i above =
      _mm_subs_epu8(_mm_sub_epi8(chars, _mm_set1_epi8(lo)), _mm_set1_epi8(static_cast<char>(hi - lo)));
  return _mm_cmpeq_epi8(above, _mm_setzero_si128());
}

// Both weighted sums at once: `values` widened to 16 bits and multiplied by
// each check digit's weights (lanes 0-7 by the first register of a pair,
// 8-15 by the second).
struct Sums {
  unsigned first, second;
};
Sums WeightedSums(__m128i values, __m128i firstLow, __m128i firstHigh, __m128i secondLow, __m128i secondHigh) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_unpacklo_epi8(values, zero), high = _mm_unpackhi_epi8(values, zero);
  const __m128i first = _mm_add_epi32(_mm_madd_epi16(low, firstLow), _mm_madd_epi16(high, firstHigh));
  const __m128i second = _mm_add_epi32(_mm_madd_epi16(low, secondLow), _mm_madd_epi16(high, secondHigh));
  // first0+first2, second0+second2, first1+first3, second1+second3; then the two halves added.
  const __m128i pairs = _mm_add_epi32(_mm_unpacklo_epi32(first, second), _mm_unpackhi_epi32(first, second));
  const __m128i sums = _mm_add_epi32(pairs, _mm_unpackhi_epi64(pairs, pairs));
  // No sum reaches 65 536, so the second is read as a 16-bit lane.
  return {static_cast<unsigned>(_mm_cvtsi128_si32(sums)), static_cast<unsigned>(_mm_extract_epi16(sums, 2))};
}

// The check digit of every sum the two rules can reach, as its character: a
// load in place of a division. The sums take each value as at most 42, a
// 'Z' (what a character the rule refuses gives is unused), so none exceeds
// the CNPJ's second with every character a 'Z'.
constexpr unsigned kMaxValue = 'Z' - '0';
constexpr unsigned kMaxSum = kMaxValue * (6 + 5 + 4 + 3 + 2 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2);
constexpr std::array<char, kMaxSum + 1> kCheckDigitOf = [] {
  std::array<char, kMaxSum + 1> digits{};
  for (unsigned sum = 0; sum <= kMaxSum; ++sum) digits[sum] = static_cast<char>('0' + CheckDigit(sum));
  return digits;
}();
}  // namespace

// The characters' values are worked out and summed in SSE registers, both
// sums at once; the characters the two words share are weighed once, in the
// first word. The values are capped only to keep the sums in the table,
// apart from the test of the characters, so that the verdict, which the
// caller's branch waits for, is a few steps sooner.
bool IsCpfByCheckDigits(std::string_view text) noexcept {
  if (text.size() != 11) return false;
  const __m128i chars = Load(text);  // lanes 8-15: characters 3-10
  const __m128i digit = InRange(chars, '0', '9');
  const bool digits = _mm_movemask_epi8(digit) == 0xFFFF;
  const __m128i v = _mm_min_epu8(_mm_sub_epi8(chars, _mm_set1_epi8('0')), _mm_set1_epi8(9));
  const Sums sums = WeightedSums(v, _mm_setr_epi16(10, 9, 8, 7, 6, 5, 4, 3), _mm_setr_epi16(0, 0, 0, 0, 0, 2, 0, 0),
                                 _mm_setr_epi16(11, 10, 9, 8, 7, 6, 5, 4), _mm_setr_epi16(0, 0, 0, 0, 0, 3, 2, 0));
  const bool first = kCheckDigitOf[sums.first] == text[9];
  const bool second = kCheckDigitOf[sums.second] == text[10];
  return digits & first & second;
}

bool IsCnpjByCheckDigits(std::string_view text) noexcept {
  if (text.size() != 14) return false;
  const __m128i chars = Load(text);  // lanes 8-15: characters 6-13
  // Twelve digits or capitals (lanes 0-13), then two digits (lanes 14 and 15).
  const __m128i capitalLanes = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0);
  const __m128i allowed = _mm_or_si128(InRange(chars, '0', '9'), _mm_and_si128(InRange(chars, 'A', 'Z'), capitalLanes));
  const bool fits = _mm_movemask_epi8(allowed) == 0xFFFF;
  const __m128i v = _mm_min_epu8(_mm_sub_epi8(chars, _mm_set1_epi8('0')), _mm_set1_epi8(kMaxValue));
  const Sums sums = WeightedSums(v, _mm_setr_epi16(5, 4, 3, 2, 9, 8, 7, 6), _mm_setr_epi16(0, 0, 5, 4, 3, 2, 0, 0),
                                 _mm_setr_epi16(6, 5, 4, 3, 2, 9, 8, 7), _mm_setr_epi16(0, 0, 6, 5, 4, 3, 2, 0));
  const bool first = kCheckDigitOf[sums.first] == text[12];
  const bool second = kCheckDigitOf[sums.second] == text[13];
  return fits & first & second;
}
#else
bool IsCpfByCheckDigits(std::string_view text) noexcept {
  if (text.size() != 11) return false;
  const bool digits = words::AllDigits(words::Load8(text, 0)) & words::AllDigits(words::Load8(text, 3));
  unsigned v[11];
#pragma GCC unroll 11
  for (std::size_t i = 0; i < 11; ++i) v[i] = Value(text[i]);
  const unsigned first =
      10 * v[0] + 9 * v[1] + 8 * v[2] + 7 * v[3] + 6 * v[4] + 5 * v[5] + 4 * v[6] + 3 * v[7] + 2 * v[8];
  const unsigned second =
      11 * v[0] + 10 * v[1] + 9 * v[2] + 8 * v[3] + 7 * v[4] + 6 * v[5] + 5 * v[6] + 4 * v[7] + 3 * v[8] + 2 * v[9];
  return digits & (CheckDigit(first) == v[9]) & (CheckDigit(second) == v[10]);
}

bool IsCnpjByCheckDigits(std::string_view text) noexcept {
  if (text.size() != 14) return false;
  // Twelve digits or capitals (bytes 0 to 11, two words overlapping), then two digits.
  const bool allowed = words::AllDigitsOrCapitals(words::Load8(text, 0)) &
                       words::AllDigitsOrCapitals(words::Load8(text, 4)) & (Value(text[12]) <= 9) &
                       (Value(text[13]) <= 9);
  unsigned v[14];
#pragma GCC unroll 14
  for (std::size_t i = 0; i < 14; ++i) v[i] = Value(text[i]);
  const unsigned first = 5 * v[0] + 4 * v[1] + 3 * v[2] + 2 * v[3] + 9 * v[4] + 8 * v[5] + 7 * v[6] + 6 * v[7] +
                         5 * v[8] + 4 * v[9] + 3 * v[10] + 2 * v[11];
  const unsigned second = 6 * v[0] + 5 * v[1] + 4 * v[2] + 3 * v[3] + 2 * v[4] + 9 * v[5] + 8 * v[6] + 7 * v[7] +
                          6 * v[8] + 5 * v[9] + 4 * v[10] + 3 * v[11] + 2 * v[12];
  return allowed & (CheckDigit(first) == v[12]) & (CheckDigit(second) == v[13]);
}

#endif

}  // namespace standins
