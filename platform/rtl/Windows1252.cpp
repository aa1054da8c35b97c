#include "rtl/Windows1252.h"

// 0x80-0x9F. The undefined bytes carry the C1 control of their own value.
const char16_t Windows1252::kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool Windows1252::FromUnicodeHigh(char16_t ch, char& byte) noexcept {
  // 32 entries: a linear scan beats any index structure at this size.
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == ch) {
      byte = char(0x80 + i);
      return true;
    }
  }
  return false;
}

char Windows1252::ToUpper(char byte) noexcept {
  const auto b = static_cast<unsigned char>(byte);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return char(b - 0x20);
  switch (b) {
    case 0x9A: return char(0x8A);  // š
    case 0x9C: return char(0x8C);  // œ
    case 0x9E: return char(0x8E);  // ž
    case 0xFF: return char(0x9F);  // ÿ
    default: return byte;          // ß and µ have no upper case here
  }
}

char Windows1252::ToLower(char byte) noexcept {
  const auto b = static_cast<unsigned char>(byte);
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return char(b + 0x20);
  switch (b) {
    case 0x8A: return char(0x9A);  // Š
    case 0x8C: return char(0x9C);  // Œ
    case 0x8E: return char(0x9E);  // Ž
    case 0x9F: return char(0xFF);  // Ÿ
    default: return byte;
  }
}
