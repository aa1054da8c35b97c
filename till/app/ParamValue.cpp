/*
 * Converts between parameter text and Variant in both directions. Writing has to undo reading, so
 * a string that would read as another kind gets the s: prefix.
 */
#include "ParamValue.h"

#include <charconv>

namespace {
bool StartsWithKind(const std::string& s) {
  for (const char* prefix : {"s:", "i:", "d:", "b:"})
    if (s.rfind(prefix, 0) == 0) return true;
  return s == "null" || s == "empty";
}

std::optional<Variant> Text(const std::string& utf8) {
  AnsiString text;
  if (!AnsiString::TryFromUnicode(QString::fromUtf8(utf8), text)) return std::nullopt;
  return Variant(text);
}
}  // namespace

std::optional<Variant> ParseParamValue(const std::string& value) {
  if (value == "null") return Variant::Null();
  if (value == "empty") return Variant();
  // One prefix is enough to protect what follows: "s:null" gives the string null, and "s:i:1" the
  // string i:1.
  if (value.rfind("s:", 0) == 0) return Text(value.substr(2));
  if (value.rfind("i:", 0) == 0) {
    int32_t n = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data() + 2, end, n);
    // The number must fill the rest of the text: "i:12x" stops before the x, and a value beyond 32
    // bits sets ec.
    if (ec != std::errc() || ptr != end || value.size() == 2) return std::nullopt;
    return Variant(n);
  }
  if (value.rfind("d:", 0) == 0) {
    // Locale-independent: '.' is the decimal point whatever the desktop's language.
    double d = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data() + 2, end, d);
    // "d:" alone sets ec as well, since there is nothing to convert.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return Variant(d);
  }
  if (value.rfind("b:", 0) == 0) {
    if (value == "b:true") return Variant(true);
    if (value == "b:false") return Variant(false);
    return std::nullopt;
  }
  return Text(value);
}

std::optional<std::string> ParamValueText(const Variant& value) {
  switch (value.VarType()) {
    case varEmpty: return "empty";
    case varNull: return "null";
    case varInteger: return "i:" + value.ToAnsiString().bytes();
    case varDouble: return "d:" + value.ToAnsiString().bytes();
    case varBoolean: return value == 0 ? "b:false" : "b:true";
    case varString: {
      const std::string text = value.ToAnsiString().ToUtf8();
      // The string i:1 comes out as "s:i:1", while abc needs no prefix because the parser takes
      // unmarked text as a string.
      return StartsWithKind(text) ? "s:" + text : text;
    }
    default: return std::nullopt;
  }
}
