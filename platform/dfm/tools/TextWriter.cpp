/*
 * Turns a form tree into indented text by recursive descent, appending to one shared buffer that
 * the entry call clears and hands back. An object writes its header, its properties, its child
 * objects and a closing end; a property writes its name and passes its value on, and lists and
 * collections recurse into further values and properties. The line break after a property is left
 * to its caller, so objects and collection items can share the same code. The tree must have
 * passed CheckWritable, since nothing here reports a fault.
 */
#include "dfm/TextWriter.h"

#include "rtl/Utf8.h"

#include <charconv>
#include <cstdio>

namespace dfm {

namespace {

// Bytes, units or code points of a string per line before it continues with " +".
constexpr std::size_t kStringChunk = 64;
// Bytes of binary data per line: 64 hex digits.
constexpr std::size_t kBinaryChunk = 32;

bool IsPlain(char32_t c) {
  return c >= 32 && c < 127;
}

// The characters of any string kind, as the numbers its #codes would carry.
std::u32string Characters(const DfmValue& v) {
  // Wide strings are copied unit by unit with no pairing of surrogates, whereas UTF-8 is decoded
  // to whole code points. U+1F600 held as UTF-8 is the single number 128512; held as a surrogate
  // pair it is 55357 and 56832.
  std::u32string out;
  switch (v.type) {
    case ValueType::WString: out.assign(v.wide.begin(), v.wide.end()); break;
    case ValueType::Utf8String: out = Utf8::Decode(v.bytes); break;
    default:
      // Without the unsigned cast, byte 0xE9 would sign-extend where char is signed and no longer
      // give 233.
      for (char c : v.bytes) out += char32_t(static_cast<unsigned char>(c));
      break;
  }
  return out;
}

// Quoted runs for printable ASCII (a quote doubled), #code for everything else.
void AppendPieces(std::string& out, std::u32string_view chars) {
  if (chars.empty()) {
    out += "''";
    return;
  }
  // Tracks an unfinished quoted run, so quotes are added just at its edges. The characters a, 233,
  // b give 'a'#233'b', and it's becomes 'it''s'.
  bool open = false;
  for (char32_t c : chars) {
    if (IsPlain(c)) {
      if (!open) out += '\'';
      open = true;
      out += char(c);
      if (c == U'\'') out += '\'';
    } else {
      if (open) out += '\'';
      open = false;
      out += '#';
      out += std::to_string(uint32_t(c));
    }
  }
  if (open) out += '\'';
}

// Counts characters as the text will number them, not stored bytes: 40 two-byte UTF-8 characters
// fill 80 bytes and still stay on one line. Exactly 64 also fit.
bool NeedsLines(const DfmValue& v) {
  return v.IsString() && Characters(v).size() > kStringChunk;
}

}  // namespace

std::string TextWriter::WriteText(const DfmObject& root) {
  // An earlier call moved the buffer out and left its content unspecified, so it is emptied before
  // anything is appended.
  out_.clear();
  WriteObject(root, 0);
  return std::move(out_);
}

void TextWriter::WriteObject(const DfmObject& object, int indent) {
  Indent(indent);
  // A checked tree has at most one of these two flags; with both set, inline would win and
  // inherited would be lost.
  if (object.flags & DfmObject::kInline)
    out_ += "inline ";
  else if (object.flags & DfmObject::kInherited)
    out_ += "inherited ";
  else
    out_ += "object ";
  if (!object.name.empty()) out_ += object.name + ": ";
  out_ += object.className;
  if (object.flags & DfmObject::kChildPos) out_ += " [" + std::to_string(object.childPos) + "]";
  out_ += '\n';
  for (const DfmProperty& p : object.properties) {
    WriteProperty(p, indent + 2);
    out_ += '\n';
  }
  for (const DfmObject& child : object.children) WriteObject(child, indent + 2);
  Indent(indent);
  out_ += "end\n";
}

void TextWriter::WriteProperty(const DfmProperty& p, int indent) {
  Indent(indent);
  out_ += p.name;
  if (NeedsLines(p.value)) {
    // A long string starts on a line of its own, every piece indented alike.
    out_ += " =\n";
    Indent(indent + 2);
    WriteString(p.value, indent + 2);
    return;
  }
  out_ += " = ";
  WriteValue(p.value, indent);
}

void TextWriter::WriteString(const DfmValue& v, int continuationIndent) {
  const std::u32string chars = Characters(v);
  const std::u32string_view all(chars);
  // Runs at least once, so an empty string still gets its quotes. 130 characters give pieces of
  // 64, 64 and 2, with a + after the first two; exactly 64 give one piece and no trailing +.
  for (std::size_t start = 0;;) {
    AppendPieces(out_, all.substr(start, kStringChunk));
    start += kStringChunk;
    if (start >= all.size()) break;
    out_ += " +\n";
    Indent(continuationIndent);
  }
  // The kind the pieces alone would not tell: a Unicode string with no code
  // above 255 would read back as 8-bit.
  if (v.type == ValueType::Utf8String) {
    out_ += 'u';
  } else if (v.type == ValueType::WString) {
    bool wide = false;
    for (char32_t c : chars) wide = wide || c > 255;
    if (!wide) out_ += 'w';
  }
}

void TextWriter::WriteFloat(const DfmValue& v) {
  char text[64];
  std::to_chars_result r{};
  const char* suffix = "";
  switch (v.type) {
    case ValueType::Single:
      // Narrowed first, so the digits are the shortest for a float: 0.1 prints as 0.1s, not as the
      // long expansion of its double value.
      r = std::to_chars(text, text + sizeof text, static_cast<float>(v.real));
      suffix = "s";
      break;
    case ValueType::Double:
      r = std::to_chars(text, text + sizeof text, v.real);
      suffix = "r";
      break;
    case ValueType::Date:
      r = std::to_chars(text, text + sizeof text, v.real);
      suffix = "d";
      break;
    default: r = std::to_chars(text, text + sizeof text, v.extended); break;
  }
  // Shortest digits that read back to the same bits; a float keeps a point or exponent.
  std::string number(text, r.ptr);
  // Whole values come out of to_chars bare, so 3 becomes 3.0, while 1e+30 already has its
  // exponent.
  if (number.find_first_of(".e") == std::string::npos) number += ".0";
  out_ += number;
  out_ += suffix;
}

void TextWriter::WriteValue(const DfmValue& v, int indent) {
  switch (v.type) {
    case ValueType::Null:  // refused by CheckWritable
      return;
    case ValueType::List:
      out_ += '(';
      for (const DfmValue& item : v.list) {
        out_ += '\n';
        Indent(indent + 2);
        WriteValue(item, indent + 2);
      }
      out_ += ')';
      return;
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32: out_ += std::to_string(v.integer); return;
    case ValueType::Int64:
      // The hex form is needed just inside the 32-bit range: 5 becomes $0000000000000005 and -1
      // becomes $FFFFFFFFFFFFFFFF.
      if (v.integer >= INT32_MIN && v.integer <= INT32_MAX) {
        // Sixteen hex digits keep the 8-byte width that a small number would lose.
        char text[20];
        std::snprintf(text, sizeof text, "$%016llX", static_cast<unsigned long long>(v.integer));
        out_ += text;
      } else {
        out_ += std::to_string(v.integer);
      }
      return;
    case ValueType::Extended:
    case ValueType::Single:
    case ValueType::Double:
    case ValueType::Date: WriteFloat(v); return;
    case ValueType::Currency: {
      // Exact from the scaled integer: no float in between.
      const bool negative = v.integer < 0;
      // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose positive
      // counterpart does not fit in a signed integer.
      const uint64_t magnitude = negative ? 0 - uint64_t(v.integer) : uint64_t(v.integer);
      // The fraction is padded on the left to four digits, then trimmed on the right to no fewer
      // than one. -12500 splits into 1 and 2500 and gives -1.25c; 5 gives 0.0005c; 20000 gives
      // 2.0c. The sign is added apart, so -5000 keeps it in -0.5c although its whole part is 0.
      std::string fraction = std::to_string(magnitude % 10000);
      fraction.insert(0, 4 - fraction.size(), '0');
      while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
      out_ += (negative ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction + "c";
      return;
    }
    case ValueType::String:
    case ValueType::LString:
    case ValueType::WString:
    case ValueType::Utf8String: WriteString(v, indent + 2); return;
    case ValueType::Ident: out_ += v.bytes; return;
    case ValueType::False: out_ += "False"; return;
    case ValueType::True: out_ += "True"; return;
    case ValueType::Nil: out_ += "nil"; return;
    case ValueType::Set:
      out_ += '[';
      for (std::size_t i = 0; i < v.set.size(); ++i) {
        if (i) out_ += ", ";
        out_ += v.set[i];
      }
      out_ += ']';
      return;
    case ValueType::Binary: {
      static const char digits[] = "0123456789ABCDEF";
      out_ += '{';
      for (std::size_t i = 0; i < v.bytes.size(); ++i) {
        // The break comes before each group of bytes, so the closing brace follows the last digit
        // directly and empty data gives {}.
        if (i % kBinaryChunk == 0) {
          out_ += '\n';
          Indent(indent + 2);
        }
        const auto byte = static_cast<unsigned char>(v.bytes[i]);
        out_ += digits[byte >> 4];
        out_ += digits[byte & 15];
      }
      out_ += '}';
      return;
    }
    case ValueType::Collection:
      out_ += '<';
      for (const DfmCollectionItem& item : v.collection) {
        out_ += '\n';
        Indent(indent + 2);
        out_ += "item";
        if (item.order) out_ += " [" + std::to_string(*item.order) + "]";
        // WriteProperty indents itself but ends without a newline, so the break goes before each
        // property and once more before the closing end.
        for (const DfmProperty& p : item.properties) {
          out_ += '\n';
          WriteProperty(p, indent + 4);
        }
        out_ += '\n';
        Indent(indent + 2);
        out_ += "end";
      }
      out_ += '>';
      return;
  }
}

}  // namespace dfm
