#include "rtl/AnsiString.h"

#include "rtl/ERangeError.h"
#include "rtl/Windows1252.h"

#include <ostream>

namespace {

// Appends the bytes of a QString; stops at the first unmapped character when
// "strict", else writes '?' for it. Returns false when a character was unmapped.
bool AppendUnicode(const QString& text, std::string& out, bool strict) {
  out.reserve(out.size() + std::size_t(text.size()));
  const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
  const char16_t* end = p + text.size();
  bool allMapped = true;
  for (; p < end; ++p) {
    char byte;
    if (Windows1252::FromUnicode(*p, byte)) {
      out += byte;
      continue;
    }
    allMapped = false;
    if (strict) return false;
    // A surrogate pair is one character: one '?'.
    if (QChar::isHighSurrogate(*p) && p + 1 < end && QChar::isLowSurrogate(p[1])) ++p;
    out += '?';
  }
  return allMapped;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when malformed
// (overlong forms, surrogates and code points past U+10FFFF count as malformed).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

AnsiString AnsiString::FromUnicode(const QString& text) {
  AnsiString result;
  AppendUnicode(text, result.bytes_, false);
  return result;
}

bool AnsiString::TryFromUnicode(const QString& text, AnsiString& out) {
  std::string bytes;
  if (!AppendUnicode(text, bytes, true)) return false;
  out.bytes_ = std::move(bytes);
  return true;
}

AnsiString AnsiString::FromUtf8(std::string_view utf8) {
  AnsiString result;
  result.bytes_.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    const std::size_t len = DecodeUtf8(utf8, i, cp);
    char byte;
    if (len == 0) {
      result.bytes_ += '?';
      ++i;
      continue;
    }
    result.bytes_ += Windows1252::FromCodePoint(cp, byte) ? byte : '?';
    i += len;
  }
  return result;
}

QString AnsiString::ToUnicode() const {
  QString text(qsizetype(bytes_.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (std::size_t i = 0; i < bytes_.size(); ++i)
    out[i] = QChar(Windows1252::ToUnicode(static_cast<unsigned char>(bytes_[i])));
  return text;
}

std::string AnsiString::ToUtf8() const {
  std::string out;
  out.reserve(bytes_.size());
  for (char c : bytes_) {
    const char16_t u = Windows1252::ToUnicode(static_cast<unsigned char>(c));
    if (u < 0x80) {
      out += char(u);
    } else if (u < 0x800) {
      out += char(0xC0 | (u >> 6));
      out += char(0x80 | (u & 0x3F));
    } else {
      out += char(0xE0 | (u >> 12));
      out += char(0x80 | ((u >> 6) & 0x3F));
      out += char(0x80 | (u & 0x3F));
    }
  }
  return out;
}

char AnsiString::operator[](int i) const {
  if (i < 0 || i >= Length()) throw ERangeError(AnsiString::FromUtf8("Índice fora dos limites do texto"));
  return bytes_[std::size_t(i)];
}

AnsiString AnsiString::SubString(int start0, int count) const {
  if (start0 < 0 || start0 > Length() || count < 0)
    throw ERangeError(AnsiString::FromUtf8("Trecho fora dos limites do texto"));
  return AnsiString(bytes_.substr(std::size_t(start0), std::size_t(count)));
}

std::ostream& operator<<(std::ostream& os, const AnsiString& text) {
  static const char hex[] = "0123456789ABCDEF";
  os << '"';
  for (char c : text.bytes()) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '"' || b == '\\')
      os << '\\' << c;
    else if (b >= 0x20 && b < 0x7F)
      os << c;
    else
      os << "\\x" << hex[b >> 4] << hex[b & 0xF];
  }
  return os << '"';
}
