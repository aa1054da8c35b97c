/*
 * Converts between integers and text, and trims, changes case and compares on Windows-1252 bytes.
 * The three text-to-integer functions share IntegerText::Parse and differ only in how they report
 * a failure: an exception, false or a fallback. The four case functions share MapBytes and differ
 * only in the mapping they pass.
 */
#include "rtl/SysUtils.h"

#include "rtl/IntegerText.h"
#include "rtl/Windows1252.h"

void Abort() {
  throw EAbort();
}

AnsiString IntToStr(int32_t value) {
  return IntToStr(int64_t(value));
}

AnsiString IntToStr(int64_t value) {
  char buffer[24];
  // Format writes no terminating zero, so its returned length marks the end of the text.
  return AnsiString(buffer, std::size_t(IntegerText::Format(value, buffer)));
}

int32_t StrToInt(const AnsiString& text) {
  int32_t value = 0;
  switch (IntegerText::Parse(text.bytes(), value)) {
    case IntegerText::Outcome::Ok: return value;
    case IntegerText::Outcome::Overflow:
      throw EConvertError(AnsiString::FromUtf8("O texto é um número inteiro fora dos limites de 32 bits"));
    case IntegerText::Outcome::Invalid: break;
  }
  throw EConvertError(AnsiString::FromUtf8("O texto não é um valor inteiro válido"));
}

bool TryStrToInt(const AnsiString& text, int32_t& value) {
  return IntegerText::Parse(text.bytes(), value) == IntegerText::Outcome::Ok;
}

int32_t StrToIntDef(const AnsiString& text, int32_t fallback) {
  int32_t value = fallback;
  // A failed parse leaves value alone, so it still holds the fallback and the result can be
  // ignored.
  TryStrToInt(text, value);
  return value;
}

AnsiString Trim(const AnsiString& text) {
  const std::string& s = text.bytes();
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  // A text of blanks alone ends with begin equal to end, which gives the empty text.
  return AnsiString(s.substr(begin, end - begin));
}

namespace {

template <typename Map>
AnsiString MapBytes(const AnsiString& text, Map map) {
  std::string s = text.bytes();
  for (char& c : s) c = map(c);
  return AnsiString(std::move(s));
}

char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? char(c - 0x20) : c;
}
char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c + 0x20) : c;
}

}  // namespace

AnsiString UpperCase(const AnsiString& text) {
  return MapBytes(text, AsciiUpper);
}
AnsiString LowerCase(const AnsiString& text) {
  return MapBytes(text, AsciiLower);
}
AnsiString AnsiUpperCase(const AnsiString& text) {
  return MapBytes(text, Windows1252::ToUpper);
}
AnsiString AnsiLowerCase(const AnsiString& text) {
  return MapBytes(text, Windows1252::ToLower);
}

// Bytes other than ASCII letters must match exactly, so Ç and ç differ here.
bool SameText(const AnsiString& a, const AnsiString& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 0; i < a.Length(); ++i) {
    if (AsciiLower(a.bytes()[std::size_t(i)]) != AsciiLower(b.bytes()[std::size_t(i)])) return false;
  }
  return true;
}
