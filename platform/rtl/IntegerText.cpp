#include "rtl/IntegerText.h"

#include <charconv>

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

template <typename Char>
IntegerText::Outcome ParseAny(std::basic_string_view<Char> s, int32_t& value) noexcept {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && IsBlank(char16_t(s[begin]))) ++begin;
  while (end > begin && IsBlank(char16_t(s[end - 1]))) --end;
  bool negative = false;
  if (begin < end && (s[begin] == Char('+') || s[begin] == Char('-'))) {
    negative = s[begin] == Char('-');
    ++begin;
  }
  if (begin == end) return IntegerText::Outcome::Invalid;
  // Magnitude limit of the sign; accumulate in 64 bits and stop as soon as it
  // is passed, so any number of digits is safe. A bad character further on
  // still makes the text invalid rather than too big.
  const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
  int64_t magnitude = 0;
  bool overflow = false;
  for (std::size_t i = begin; i < end; ++i) {
    const auto c = char16_t(s[i]);
    if (c < u'0' || c > u'9') return IntegerText::Outcome::Invalid;
    if (!overflow) {
      magnitude = magnitude * 10 + (c - u'0');
      overflow = magnitude > limit;
    }
  }
  if (overflow) return IntegerText::Outcome::Overflow;
  value = int32_t(negative ? -magnitude : magnitude);
  return IntegerText::Outcome::Ok;
}

}  // namespace

IntegerText::Outcome IntegerText::Parse(std::string_view text, int32_t& value) noexcept {
  return ParseAny(text, value);
}

IntegerText::Outcome IntegerText::Parse(std::u16string_view text, int32_t& value) noexcept {
  return ParseAny(text, value);
}

int IntegerText::Format(int64_t value, char* buffer) noexcept {
  return int(std::to_chars(buffer, buffer + 21, value).ptr - buffer);
}
