/*
 * Converts a string of Windows-1252 bytes to and from QString and UTF-8, and gives bounds-checked
 * access to it. One stored byte is one character, so positions and lengths count both. Conversions
 * into the class put a question mark for what the code page lacks, except the strict one, which
 * reports failure instead.
 */
#include "rtl/AnsiString.h"

#include "rtl/ERangeError.h"
#include "rtl/Utf8.h"
#include "rtl/Windows1252.h"

#include <ostream>

namespace {

// Appends the bytes of a QString; stops at the first unmapped character when
// "strict", else writes '?' for it. Returns false when a character was unmapped.
bool AppendUnicode(const QString& text, std::string& out, bool strict) {
  // A UTF-16 unit gives at most one byte, so this reservation covers the whole loop.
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

}  // namespace

AnsiString AnsiString::FromUnicode(const QString& text) {
  AnsiString result;
  AppendUnicode(text, result.bytes_, false);
  return result;
}

bool AnsiString::TryFromUnicode(const QString& text, AnsiString& out) {
  // A strict conversion can stop halfway with some bytes already appended; collecting them aside
  // leaves out unchanged on failure.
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
    const std::size_t len = Utf8::DecodeOne(utf8, i, cp);
    char byte;
    // A malformed sequence costs one question mark and one byte, which keeps the loop moving. A
    // valid character without a mapping also gives one mark, but its whole length is skipped.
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
  // The text starts uninitialized, so the loop must fill every position.
  QString text(qsizetype(bytes_.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (std::size_t i = 0; i < bytes_.size(); ++i)
    out[i] = QChar(Windows1252::ToUnicode(static_cast<unsigned char>(bytes_[i])));
  return text;
}

std::string AnsiString::ToUtf8() const {
  std::string out;
  // Just a starting size: the euro sign is one byte here and three in UTF-8.
  out.reserve(bytes_.size());
  for (char c : bytes_) Utf8::Append(out, Windows1252::ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

char AnsiString::operator[](int i) const {
  if (i < 0 || i >= Length()) throw ERangeError(AnsiString::FromUtf8("Índice fora dos limites do texto"));
  return bytes_[std::size_t(i)];
}

// The start counts from zero and may equal the length, which gives an empty result. A count past
// the end is cut short: on five bytes, SubString(3, 10) gives the last two.
AnsiString AnsiString::SubString(int start0, int count) const {
  if (start0 < 0 || start0 > Length() || count < 0)
    throw ERangeError(AnsiString::FromUtf8("Trecho fora dos limites do texto"));
  return AnsiString(bytes_.substr(std::size_t(start0), std::size_t(count)));
}

// Prints a quoted, pure ASCII form, so the output does not depend on the encoding of the stream:
// byte 0xE9 shows as \xE9.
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
