#include "validation/RuvoCard.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "validation/DigitWords.h"

namespace validation {

// Every part of the rule is worked out and the verdicts joined with &
// rather than tried in turn: shuffled texts make each early exit a branch
// the processor mispredicts, which costs more than the sum it would save.

#if defined(__SSE2__)
// The sixteen characters in one SSE register, every part of the rule worked
// out on all sixteen at once (about twenty instructions, no branch on the
// text). The Luhn sum here includes the check digit, at weight 1: the last
// digit is the check digit of the first fifteen exactly when the sum of
// all sixteen ends in 0.
bool IsRuvoCardNumber(std::string_view text) noexcept {
  if (text.size() != 16) return false;
  const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
  const __m128i zero = _mm_setzero_si128();
  const __m128i d = _mm_sub_epi8(chars, _mm_set1_epi8('0'));
  // A byte is a digit when its value less '0' is at most 9, read unsigned;
  // the first six must also be "629897". One mask of sixteen verdicts.
  const __m128i digit = _mm_cmpeq_epi8(_mm_subs_epu8(d, _mm_set1_epi8(9)), zero);
  const __m128i prefix = _mm_setr_epi8('6', '2', '9', '8', '9', '7', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i afterPrefix = _mm_setr_epi8(0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i ruvo = _mm_or_si128(_mm_cmpeq_epi8(chars, prefix), afterPrefix);
  const bool digitsWithPrefix = _mm_movemask_epi8(_mm_and_si128(digit, ruvo)) == 0xFFFF;
  // Bytes 0, 2, ..., 14 weigh 2, a product above 9 counting as the sum of
  // its digits (2d - 9 for d of 5 or more); the others weigh 1.
  const __m128i doubled = _mm_set1_epi16(0x00FF);
  const __m128i again = _mm_and_si128(d, doubled);
  const __m128i nines = _mm_and_si128(_mm_cmpgt_epi8(d, _mm_set1_epi8(4)), _mm_set1_epi16(9));
  const __m128i weighted = _mm_sub_epi8(_mm_add_epi8(d, again), nines);
  // Sums of each half's eight bytes, in bits 0-15 and 64-79. For a text
  // that is not all digits the sum is meaningless and unused.
  const __m128i halves = _mm_sad_epu8(weighted, zero);
  const unsigned sum = static_cast<unsigned>(_mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4));
  return digitsWithPrefix & (sum % 10 == 0);
}
#else
namespace {
using words::kOnes;

// The text's 16 bytes as two little-endian words: byte i of the text is
// byte i % 8 of word i / 8. Eight digits are checked and summed at a time.

// Sum of the weighted, reduced digits of one word (digit values 0..9):
// bytes 0, 2, 4, 6 (the odd positions counted from 1) weigh 2, a product
// above 9 counting as the sum of its digits (2d - 9); bytes 1, 3, 5, 7 weigh 1.
constexpr uint64_t kEven = 0x00FF00FF00FF00FFULL;
constexpr uint64_t kPairOnes = 0x0001000100010001ULL;
constexpr unsigned WeightedSum(uint64_t digits, uint64_t oddMask) {
  const uint64_t e = digits & kEven;
  const uint64_t fivePlus = ((e + 0x7B * kPairOnes) >> 7) & kPairOnes;  // 1 in a lane whose digit is 5..9
  const uint64_t doubled = 2 * e - 9 * fivePlus;
  const uint64_t odd = (digits >> 8) & oddMask;
  return static_cast<unsigned>(((doubled + odd) * kPairOnes) >> 48);
}
}  // namespace

bool IsRuvoCardNumber(std::string_view text) noexcept {
  if (text.size() != 16) return false;
  const uint64_t w0 = words::Load8(text, 0), w1 = words::Load8(text, 8);
  // The prefix, T1 to T6 read as one number: digits only, so it is 629897
  // exactly when the six bytes are "629897".
  constexpr uint64_t kPrefixMask = 0x0000FFFFFFFFFFFFULL;
  constexpr uint64_t kPrefix = 0x373938393236ULL;  // "629897", little-endian
  // Weights 2, 1, 2, ... over the first fifteen digits; the sixteenth is
  // the check digit and is left out of the sum.
  const uint64_t d0 = w0 - 0x30 * kOnes, d1 = w1 - 0x30 * kOnes;
  const unsigned sum = WeightedSum(d0, kEven) + WeightedSum(d1, 0x000000FF00FF00FFULL);
  const unsigned r = sum % 10;
  const unsigned expected = r == 0 ? 0 : 10 - r;
  return words::AllDigits(w0) & words::AllDigits(w1) & ((w0 & kPrefixMask) == kPrefix) &
         (static_cast<unsigned>(text[15] - '0') == expected);
}
#endif

bool IsRuvoCard(const AnsiString& text, const THostChecks& host) {
  (void)host;
  return IsRuvoCardNumber(text.bytes());
}

}  // namespace validation
