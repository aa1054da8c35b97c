/*
 * Turns the input into up to eight variants, some of them nested arrays, and checks that each
 * one's conversions agree with one another and with a copy's. Build consumes bytes from the shared
 * ByteSource, so every choice shifts what later ones read. CheckOne treats a refused conversion as
 * a valid result, except where the variant's type requires one.
 */
#include <QString>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ByteSource.h"
#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "rtl/Exception.h"
#include "rtl/Variant.h"

namespace fuzz {
namespace {
Variant Build(ByteSource& in, int depth) {
  switch (in.Take<std::uint8_t>() % 15) {
    case 0: return Variant();
    case 1: return Variant::Null();
    case 2: return Variant(in.Take<std::int16_t>());
    case 3: return Variant(in.Take<std::int32_t>());
    case 4: return Variant(in.Take<std::uint8_t>());
    case 5: return Variant(in.Take<std::int64_t>());
    case 6: return Variant(in.Take<float>());
    case 7: return Variant(in.Take<double>());
    case 8: return Variant(in.Take<std::uint8_t>() % 2 == 1);
    case 9: return Variant::Currency(in.Take<std::int64_t>());
    case 10: return Variant::Date(in.Take<double>());
    case 11: return Variant(AnsiString(in.TakeBytes()));
    case 12: {
      const std::string units = in.TakeBytes();
      // Two bytes make one UTF-16 unit and an odd last byte is dropped: 5 bytes give 2 units,
      // unpaired surrogates included.
      return Variant(QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size() / 2)));
    }
    case 13: {
      // Digits with blanks and signs, so integer text gets past its first character.
      std::string s = in.TakeBytes();
      // The cast keeps the index from going negative for bytes above 127. 'A' is 65, 65 % 14 is 9,
      // which picks '5'.
      for (char& c : s) c = " \t+-0123456789"[static_cast<unsigned char>(c) % 14];
      return Variant(AnsiString(s));
    }
    default: {
      const int low = in.Take<std::int8_t>();
      // Arrays at depth 3 stay empty, which bounds the recursion. With low -2 and count 3 the
      // bounds are -2 to 0; count 0 puts the upper bound one below the lower.
      const int count = depth < 3 ? in.Take<std::uint8_t>() % 5 : 0;
      Variant array = VarArrayCreate(low, low + count - 1, varVariant);
      for (int i = 0; i < count; ++i) array[low + i] = Build(in, depth + 1);
      return array;
    }
  }
}

void CheckOne(const Variant& v) {
  const Variant copy = v;
  bool textOk = false;
  std::string text;
  try {
    text = v.ToAnsiString().bytes();
    textOk = true;
  } catch (const Exception&) {
  }
  try {
    // PropertyViolation is not an Exception, so a failed Require here passes the catch below.
    Require(copy.ToAnsiString().bytes() == text && textOk, "a copy converts to other text");
  } catch (const Exception&) {
    Require(!textOk, "a copy refuses the text conversion its original made");
  }

  bool intOk = false;
  std::int32_t n = 0;
  try {
    n = v.ToInt32();
    intOk = true;
  } catch (const Exception&) {
  }
  if (intOk) Require(v == n, "a variant is not equal to its own ToInt32");

  switch (v.VarType()) {
    case varSmallint:
    case varInteger:
    case varByte:
      Require(intOk && textOk && text == std::to_string(n), "a small integer's text is not its decimal");
      break;
    case varInt64:
      Require(textOk, "an Int64 has no text");
      // ToInt32 may refuse an Int64, so the two are compared only when it succeeds.
      Require(!intOk || text == std::to_string(n), "an Int64 in range converts to another number");
      break;
    case varDouble:
      if (textOk && text != "NAN" && text != "INF" && text != "-INF") {
        char* end = nullptr;
        const double back = std::strtod(text.c_str(), &end);
        Require(*end == '\0', "a double's text is not a number: " + text);
        // The shortest text that reads back to the same number.
        const Variant again(back);
        Require(again.ToAnsiString().bytes() == text, "a double's text does not read back to the same number");
      }
      break;
    default: break;
  }
}
}  // namespace

void VariantConversions(const std::uint8_t* data, std::size_t size) {
  ByteSource in(data, size);
  for (int i = 0; i < 8 && !in.Empty(); ++i) {
    Variant v;
    try {
      v = Build(in, 0);
    } catch (const Exception&) {
      // The bytes already taken stay consumed, so the next round starts further on.
      continue;  // e.g. an array the layer refuses to make
    }
    CheckOne(v);
  }
}

}  // namespace fuzz
