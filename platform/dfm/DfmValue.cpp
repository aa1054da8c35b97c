/*
 * Builds tagged property values and reads them back as integers or text. Each maker starts from a
 * default value and sets the type tag and whatever members that tag uses, so the others stay at
 * their defaults and do not disturb comparison. The converting readers go by the tag and raise
 * EReadError naming the type when it does not fit, so a caller never mistakes an unused member for
 * data.
 */
#include "dfm/DfmValue.h"

#include "dfm/Extended80.h"
#include "rtl/EReadError.h"

#include <QString>

#include <cmath>

namespace dfm {

// Currency is left out although it also uses the integer member, because there the number counts
// ten-thousandths.
bool DfmValue::IsInteger() const noexcept {
  switch (type) {
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64: return true;
    default: return false;
  }
}

int64_t DfmValue::AsInteger() const {
  if (!IsInteger())
    throw EReadError(
        AnsiString::FromUtf8(std::string("Valor do tipo ") + TypeName(type) + " onde se esperava um inteiro"));
  return integer;
}

// Ident and Binary keep their payload in the same bytes member but do not count as text.
bool DfmValue::IsString() const noexcept {
  switch (type) {
    case ValueType::String:
    case ValueType::LString:
    case ValueType::WString:
    case ValueType::Utf8String: return true;
    default: return false;
  }
}

// Stored 8-bit text returns at once. The two Unicode types leave the switch and share the
// conversion below, where a failure raises an error instead of returning partial text.
AnsiString DfmValue::AsAnsiString() const {
  QString unicode;
  switch (type) {
    case ValueType::String:
    case ValueType::LString: return AnsiString(bytes);
    case ValueType::WString: unicode = QString::fromUtf16(wide.data(), qsizetype(wide.size())); break;
    case ValueType::Utf8String: unicode = QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); break;
    default:
      throw EReadError(
          AnsiString::FromUtf8(std::string("Valor do tipo ") + TypeName(type) + " onde se esperava um texto"));
  }
  AnsiString out;
  if (!AnsiString::TryFromUnicode(unicode, out))
    throw EReadError(
        AnsiString::FromUtf8(std::string("Texto ") + TypeName(type) + " com caractere sem código em Windows-1252"));
  return out;
}

// The ranges are tested from the narrowest outwards, so the first match is the smallest type: 127
// becomes Int8, 128 Int16 and 40000 Int32.
DfmValue DfmValue::MakeInteger(int64_t value) {
  DfmValue v;
  if (value >= INT8_MIN && value <= INT8_MAX)
    v.type = ValueType::Int8;
  else if (value >= INT16_MIN && value <= INT16_MAX)
    v.type = ValueType::Int16;
  else if (value >= INT32_MIN && value <= INT32_MAX)
    v.type = ValueType::Int32;
  else
    v.type = ValueType::Int64;
  v.integer = value;
  return v;
}

// MakeInt64(5) and MakeInteger(5) compare unequal, because equality includes the type.
DfmValue DfmValue::MakeInt64(int64_t value) {
  DfmValue v;
  v.type = ValueType::Int64;
  v.integer = value;
  return v;
}

DfmValue DfmValue::MakeString(std::string windows1252) {
  DfmValue v;
  // The length must be read before the string is moved away on the next line. 255 bytes still give
  // String, 256 give LString.
  v.type = windows1252.size() <= 255 ? ValueType::String : ValueType::LString;
  v.bytes = std::move(windows1252);
  return v;
}

DfmValue DfmValue::MakeWString(std::u16string units) {
  DfmValue v;
  v.type = ValueType::WString;
  v.wide = std::move(units);
  return v;
}

DfmValue DfmValue::MakeUtf8String(std::string utf8) {
  DfmValue v;
  v.type = ValueType::Utf8String;
  v.bytes = std::move(utf8);
  return v;
}

DfmValue DfmValue::MakeIdent(std::string name) {
  DfmValue v;
  v.type = ValueType::Ident;
  v.bytes = std::move(name);
  return v;
}

// The tag itself carries the value, so no other member is set.
DfmValue DfmValue::MakeBool(bool value) {
  DfmValue v;
  v.type = value ? ValueType::True : ValueType::False;
  return v;
}

// Nil is a type of its own, distinct from the Null of a default value.
DfmValue DfmValue::MakeNil() {
  DfmValue v;
  v.type = ValueType::Nil;
  return v;
}

DfmValue DfmValue::MakeBinary(std::string data) {
  DfmValue v;
  v.type = ValueType::Binary;
  v.bytes = std::move(data);
  return v;
}

DfmValue DfmValue::MakeSet(std::vector<std::string> elements) {
  DfmValue v;
  v.type = ValueType::Set;
  v.set = std::move(elements);
  return v;
}

DfmValue DfmValue::MakeList(std::vector<DfmValue> items) {
  DfmValue v;
  v.type = ValueType::List;
  v.list = std::move(items);
  return v;
}

DfmValue DfmValue::MakeCollection(std::vector<DfmCollectionItem> items) {
  DfmValue v;
  v.type = ValueType::Collection;
  v.collection = std::move(items);
  return v;
}

DfmValue DfmValue::MakeExtended(long double value) {
  DfmValue v;
  v.type = ValueType::Extended;
  if (std::isfinite(value)) {
    v.extendedBytes = EncodeExtended(value);
    v.extended = value;
  } else {
    // The writers refuse it; keep the bytes of the same non-finite value.
    v.extendedBytes = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
    // The bytes set above are positive infinity. Setting the top fraction bit as well makes a
    // quiet NaN, and the high bit of byte 9 is the sign.
    if (std::isnan(value)) v.extendedBytes[7] = 0xC0;
    if (std::signbit(value)) v.extendedBytes[9] |= 0x80;
    // Decoded from the bytes just built, so that both members describe the same value.
    v.extended = DecodeExtended(v.extendedBytes);
  }
  v.real = static_cast<double>(v.extended);
  return v;
}

DfmValue DfmValue::MakeSingle(float value) {
  DfmValue v;
  v.type = ValueType::Single;
  v.real = value;
  return v;
}

DfmValue DfmValue::MakeDouble(double value) {
  DfmValue v;
  v.type = ValueType::Double;
  v.real = value;
  return v;
}

DfmValue DfmValue::MakeDate(double value) {
  DfmValue v;
  v.type = ValueType::Date;
  v.real = value;
  return v;
}

// An amount of 12.50 is passed as 125000, which keeps it exact.
DfmValue DfmValue::MakeCurrency(int64_t tenThousandths) {
  DfmValue v;
  v.type = ValueType::Currency;
  v.integer = tenThousandths;
  return v;
}

}  // namespace dfm
