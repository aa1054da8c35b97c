#pragma once

#include "rtl/RtlExport.h"

#include <QString>

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// The platform's 8-bit text: a value type holding Windows-1252 bytes.
//
// Every constructor that takes char data takes the bytes as they are: a
// "const char*" here is Windows-1252, never UTF-8. Text from Unicode or UTF-8
// comes in through FromUnicode / FromUtf8, which map each character to its
// code-page byte.
//
// Positions are 0-based, like every other index in C++, and every position
// is checked: a position outside the text raises ERangeError.
class RTL_API AnsiString {
 public:
  AnsiString() = default;
  // A null pointer is the empty text.
  AnsiString(const char* bytes) : bytes_(bytes ? bytes : "") {}
  AnsiString(const char* bytes, std::size_t length) : bytes_(bytes, length) {}
  explicit AnsiString(std::string bytes) : bytes_(std::move(bytes)) {}

  // A character the code page lacks becomes '?' (one per character, so a
  // character outside the BMP gives one '?', not two).
  static AnsiString FromUnicode(const QString& text);
  // As FromUnicode, but false (and "out" untouched) when a character has no byte.
  static bool TryFromUnicode(const QString& text, AnsiString& out);
  // Malformed UTF-8 gives one '?' per offending byte, like an unmapped character.
  static AnsiString FromUtf8(std::string_view utf8);

  QString ToUnicode() const;
  std::string ToUtf8() const;

  int Length() const noexcept { return int(bytes_.size()); }
  bool IsEmpty() const noexcept { return bytes_.empty(); }
  const char* c_str() const noexcept { return bytes_.c_str(); }
  const std::string& bytes() const noexcept { return bytes_; }

  // The byte at 0-based position i; ERangeError unless 0 <= i < Length().
  char operator[](int i) const;

  // "count" bytes from 0-based position "start0". start0 may be 0..Length()
  // and count must not be negative (else ERangeError); a count that runs
  // past the end stops at the end, so SubString(0, 6) is "at most six".
  AnsiString SubString(int start0, int count) const;

  AnsiString& operator+=(const AnsiString& other) {
    bytes_ += other.bytes_;
    return *this;
  }
  AnsiString& operator+=(char byte) {
    bytes_ += byte;
    return *this;
  }

  friend AnsiString operator+(AnsiString left, const AnsiString& right) {
    left += right;
    return left;
  }
  friend AnsiString operator+(AnsiString left, char right) {
    left += right;
    return left;
  }
  friend AnsiString operator+(char left, const AnsiString& right) {
    return AnsiString(std::string(1, left) + right.bytes_);
  }

  // Byte-wise comparison; bytes order as unsigned values.
  friend bool operator==(const AnsiString& a, const AnsiString& b) noexcept { return a.bytes_ == b.bytes_; }
  friend bool operator==(const AnsiString& a, const char* b) noexcept { return a.bytes_ == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) noexcept {
    return a.bytes_.compare(b.bytes_) <=> 0;
  }

 private:
  std::string bytes_;
};

// Prints the text quoted, printable ASCII as it is and every other byte as \xNN,
// so a test failure shows exactly which byte differs.
RTL_API std::ostream& operator<<(std::ostream& os, const AnsiString& text);

template <>
struct std::hash<AnsiString> {
  std::size_t operator()(const AnsiString& text) const noexcept { return std::hash<std::string>()(text.bytes()); }
};
