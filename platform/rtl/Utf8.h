#pragma once

#include <string>
#include <string_view>

#include "rtl/RtlExport.h"

// Strict UTF-8, the one decoder and encoder of the layer: no overlong forms,
// no surrogates, nothing past U+10FFFF.
namespace Utf8 {

// The length of the sequence at text[i] and its code point in `codePoint`;
// 0 when the bytes there are not a valid sequence.
RTL_API std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& codePoint) noexcept;

// The offset of the first bad byte, or npos when all is well.
RTL_API std::size_t FindInvalid(std::string_view text) noexcept;

// The code points of the text, U+FFFD for each bad byte.
RTL_API std::u32string Decode(std::string_view text);

// Appends one scalar value (not a surrogate, at most U+10FFFF).
RTL_API void Append(std::string& out, char32_t codePoint);

}  // namespace Utf8
