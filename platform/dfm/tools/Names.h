#pragma once

#include <string_view>

namespace dfm {

// The names a form may hold, as both the text and the binary stream carry them:
// ASCII identifiers (letter or '_', then letters, digits, '_'), at most 255
// bytes because the stream stores them behind a length byte.
inline constexpr std::size_t kMaxNameLength = 255;

constexpr bool IsNameStart(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr bool IsNameChar(char c) noexcept {
  return IsNameStart(c) || (c >= '0' && c <= '9');
}

// A plain identifier: class names, object names, set elements.
bool IsIdentifier(std::string_view name) noexcept;
// Identifiers joined by dots: property names ("Font.Name"), ident values ("Form2.Menu").
bool IsDottedIdentifier(std::string_view name) noexcept;
// Words that open and close objects in the text (object, inherited, inline,
// end), in any letter case: no property, class, object or ident may be named so.
bool IsStructureWord(std::string_view name) noexcept;
// True, False and nil in any letter case: an ident of that name would read back
// as the value itself.
bool IsValueWord(std::string_view name) noexcept;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept;

}  // namespace dfm
