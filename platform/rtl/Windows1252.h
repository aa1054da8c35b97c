#pragma once

#include "rtl/RtlExport.h"

#include <cstdint>

// Windows-1252, the till's 8-bit code page, in both directions.
//
// Bytes 0x00-0x7F and 0xA0-0xFF equal their Unicode code points; 0x80-0x9F
// follow the code page's own table. The five bytes the code page leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the same
// value and back, so every byte survives a round trip through Unicode.
// The table is ours, not the system's: no ICU, no locale, no allocation.
class RTL_API Windows1252 {
 public:
  // The Unicode character of one byte; every byte has one.
  static char16_t ToUnicode(unsigned char byte) noexcept {
    return (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : char16_t(byte);
  }

  // The byte of one UTF-16 code unit, or false when the code page has none.
  static bool FromUnicode(char16_t ch, char& byte) noexcept {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
      byte = char(ch);
      return true;
    }
    return FromUnicodeHigh(ch, byte);
  }

  // The same for a full code point (a character outside the BMP has no byte).
  static bool FromCodePoint(char32_t cp, char& byte) noexcept {
    return cp <= 0xFFFF && FromUnicode(char16_t(cp), byte);
  }

  // Letter case within the code page: ASCII letters, the accented letters of
  // 0xC0-0xFE, and the pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ. Other bytes are returned as they are.
  static char ToUpper(char byte) noexcept;
  static char ToLower(char byte) noexcept;

 private:
  static bool FromUnicodeHigh(char16_t ch, char& byte) noexcept;

  static const char16_t kHigh[32];
};
