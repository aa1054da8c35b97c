#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Eight characters of a text as one little-endian word (character i of the
// eight is byte i), so that the checks look at eight characters with a few
// word operations instead of one branch per character.
namespace validation::words {

inline constexpr uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr uint64_t kHigh = 0x8080808080808080ULL;

// The eight characters of `text` from `at` on; the caller has checked the length.
inline uint64_t Load8(std::string_view text, std::size_t at) {
  uint64_t w;
  std::memcpy(&w, text.data() + at, 8);
  return w;
}

// True when every byte of `w` is an ASCII digit.
constexpr bool AllDigits(uint64_t w) {
  const uint64_t d = w - 0x30 * kOnes;                // digits become 0..9
  const uint64_t below = (w | d) & kHigh;             // a byte under '0' borrows
  const uint64_t above = (d + 0x76 * kOnes) & kHigh;  // a byte over '9' reaches 0x80
  return ((w & kHigh) | below | above) == 0;
}

// The high bit of each byte of `w` (all below 0x80) that lies in lo..hi. No
// byte carries into the next: each sum stays below 0x100.
constexpr uint64_t InRange(uint64_t w, uint8_t lo, uint8_t hi) {
  const uint64_t atLeastLo = w + (0x80 - lo) * kOnes;
  const uint64_t aboveHi = w + (0x7F - hi) * kOnes;
  return atLeastLo & ~aboveHi & kHigh;
}

// True when every byte of `w` is an ASCII digit or upper-case letter.
constexpr bool AllDigitsOrCapitals(uint64_t w) {
  return ((w & kHigh) == 0) & ((InRange(w, '0', '9') | InRange(w, 'A', 'Z')) == kHigh);
}

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A text of 8 to 16 characters looked at as two words of eight that overlap
// in the middle; neither test stops at the first character that decides, so
// neither costs a mispredicted branch on shuffled texts.
inline bool TextAllDigits(std::string_view s) {
  const bool front = AllDigits(Load8(s, 0));
  const bool back = AllDigits(Load8(s, s.size() - 8));
  return front & back;
}

inline bool TextOneRepeatedCharacter(std::string_view s) {
  const uint64_t same = kOnes * static_cast<unsigned char>(s[0]);
  const bool front = Load8(s, 0) == same;
  const bool back = Load8(s, s.size() - 8) == same;
  return front & back;
}

}  // namespace validation::words
