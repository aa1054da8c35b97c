/*
 * Tests and compares names byte by byte in plain ASCII, independent of locale. The dotted test
 * splits at the dots and applies the plain one to each part, and the word tests rest on the
 * comparison that ignores case.
 */
#include "dfm/Names.h"

namespace dfm {

bool IsIdentifier(std::string_view name) noexcept {
  if (name.empty() || name.size() > kMaxNameLength || !IsNameStart(name[0])) return false;
  for (char c : name)
    if (!IsNameChar(c)) return false;
  return true;
}

bool IsDottedIdentifier(std::string_view name) noexcept {
  if (name.size() > kMaxNameLength) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = name.find('.', start);
    // Empty parts fail in IsIdentifier, so "a..b", ".a" and "a." are all refused, while
    // "Font.Name" passes as two parts.
    if (!IsIdentifier(name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only A-Z is folded; bytes above 127 must match exactly.
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsStructureWord(std::string_view name) noexcept {
  return EqualsIgnoringCase(name, "object") || EqualsIgnoringCase(name, "inherited") ||
         EqualsIgnoringCase(name, "inline") || EqualsIgnoringCase(name, "end");
}

bool IsValueWord(std::string_view name) noexcept {
  return EqualsIgnoringCase(name, "true") || EqualsIgnoringCase(name, "false") || EqualsIgnoringCase(name, "nil");
}

}  // namespace dfm
