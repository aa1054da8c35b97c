#pragma once

#include <string>
#include <string_view>

namespace dfm {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
// Returns the offset of the first bad byte, or npos when all is well.
std::size_t FindInvalidUtf8(std::string_view text) noexcept;

// The code points of valid UTF-8 (check with FindInvalidUtf8 first).
std::u32string DecodeUtf8(std::string_view text);

// Appends one scalar value (not a surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace dfm
