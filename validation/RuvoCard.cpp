#include "validation/RuvoCard.h"

namespace validation {

bool IsRuvoCardNumber(std::string_view text) noexcept {
  if (text.size() != 16) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // The prefix, read as one number, comes first: a wrong prefix never gets
  // as far as the check digit.
  int prefix = 0;
  for (int i = 0; i < 6; ++i) prefix = prefix * 10 + (text[i] - '0');
  if (prefix != 629897) return false;
  // Weights 2, 1, 2, ... from the first digit; a weighted digit above 9
  // adds the sum of its two digits.
  int sum = 0;
  for (int i = 0; i < 15; ++i) {
    const int weighted = (text[i] - '0') * (i % 2 == 0 ? 2 : 1);
    sum += weighted > 9 ? weighted - 9 : weighted;
  }
  const int r = sum % 10;
  const int expected = r == 0 ? 0 : 10 - r;
  return text[15] - '0' == expected;
}

}  // namespace validation
