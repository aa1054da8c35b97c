#include "form/MagneticStripe.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxNumberDigits = 19;  // ISO/IEC 7812
constexpr std::size_t kOpeningDigits = 6;     // the issuer's number: a card, not typing

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct TTrack {
  bool whole = false;
  std::size_t end = 0;  // just after the end sentinel
  std::size_t numberAt = 0, numberLength = 0;
};

// Skips a field up to its separator `stop`; a Return, the end sentinel or a
// start sentinel inside a field means the track was cut short.
std::size_t Field(std::string_view s, std::size_t i, char stop) {
  while (i < s.size() && s[i] != stop && s[i] != '?' && s[i] != '\r' && s[i] != '%' && s[i] != ';') ++i;
  return i;
}

// The track whose start sentinel is at `at`: track 1 has a format code
// letter before the number and the name between two '^', track 2 has '='
// after the number.
TTrack TrackAt(std::string_view s, std::size_t at) {
  const bool first = s[at] == '%';
  std::size_t i = at + 1;
  if (first) {
    if (i >= s.size() || !IsLetter(s[i])) return {};
    ++i;
  }
  TTrack t;
  t.numberAt = i;
  while (i < s.size() && IsDigit(s[i]) && i - t.numberAt < kMaxNumberDigits) ++i;
  t.numberLength = i - t.numberAt;
  const char separator = first ? '^' : '=';
  if (t.numberLength == 0 || i >= s.size() || s[i] != separator) return t;
  if (first) {
    i = Field(s, i + 1, '^');
    if (i >= s.size() || s[i] != '^') return t;
  }
  i = Field(s, i + 1, '?');
  if (i >= s.size() || s[i] != '?') return t;
  t.whole = true;
  t.end = i + 1;
  return t;
}

bool WholeTrackAt(std::string_view s, std::size_t i) {
  return (s[i] == '%' || s[i] == ';') && TrackAt(s, i).whole;
}
}  // namespace

TStripeRead ReadMagneticStripe(std::string_view s) noexcept {
  TStripeRead read;
  bool anyTrack = false, twoNumbers = false, opening = false;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '\r') ++read.returns;
    if (s[i] == '%' || s[i] == ';') {
      const TTrack t = TrackAt(s, i);
      opening = opening || t.numberLength >= kOpeningDigits;
      if (t.whole) {
        const std::string_view number = s.substr(t.numberAt, t.numberLength);
        if (!anyTrack) {
          std::copy(number.begin(), number.end(), read.number.begin());
          read.length = number.size();
          anyTrack = true;
        } else if (number != read.Number()) {
          twoNumbers = true;
        }
        i = t.end;
        // The check character, when the reader sends one: whatever follows
        // the end sentinel that is neither a Return nor the next track.
        if (i < s.size() && s[i] != '\r' && !WholeTrackAt(s, i)) ++i;
        continue;
      }
    }
    ++i;
  }
  if (anyTrack && !twoNumbers) {
    read.kind = TStripeRead::Kind::Card;
    return read;
  }
  read.number.fill(0);
  read.length = 0;
  read.kind = anyTrack || opening ? TStripeRead::Kind::Unreadable : TStripeRead::Kind::NotAStripe;
  return read;
}
