#pragma once

#include "dfm/DfmExport.h"
#include "dfm/ValueType.h"
#include "rtl/AnsiString.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dfm {

// A value, a stored property and a collection item hold one another: one
// recursive type, declared here together so that every includer sees it whole.
struct DfmCollectionItem;

// One property value of a form stream. Only the members of its type are used;
// the others keep their defaults, so two values compare equal exactly when they
// say the same thing. The static makers fill the right members.
struct DFM_API DfmValue {
  ValueType type = ValueType::Null;
  // Int8, Int16, Int32, Int64; Currency as the raw count of 1/10000.
  int64_t integer = 0;
  // Single, Double, Date; for Extended the nearest double, for convenience.
  double real = 0;
  // Extended: the stream's 10 bytes, which the writers store, and their value.
  // Keep the three in step (MakeExtended does); the writers refuse a mismatch.
  std::array<uint8_t, 10> extendedBytes{};
  long double extended = 0;
  // String, LString, Binary and Utf8String payloads as stored; Ident names.
  std::string bytes;
  // WString: UTF-16 code units as stored.
  std::u16string wide;
  std::vector<std::string> set;
  std::vector<DfmValue> list;
  std::vector<DfmCollectionItem> collection;

  // Int8, Int16, Int32 or Int64.
  bool IsInteger() const noexcept;
  // The integer; EReadError naming the type when the value is not one.
  int64_t AsInteger() const;
  // String, LString, WString or Utf8String.
  bool IsString() const noexcept;
  // The text as Windows-1252 bytes: 8-bit strings exactly as stored, Unicode
  // strings converted. EReadError when the value is no string or a character
  // has no byte in the code page.
  AnsiString AsAnsiString() const;

  // The smallest of Int8, Int16, Int32 that holds the value, else Int64.
  static DfmValue MakeInteger(int64_t value);
  // Int64 whatever the value (the writers then keep all 8 bytes).
  static DfmValue MakeInt64(int64_t value);
  // String up to 255 bytes, else LString.
  static DfmValue MakeString(std::string windows1252);
  static DfmValue MakeWString(std::u16string units);
  static DfmValue MakeUtf8String(std::string utf8);
  static DfmValue MakeIdent(std::string name);
  static DfmValue MakeBool(bool value);
  static DfmValue MakeNil();
  static DfmValue MakeBinary(std::string data);
  static DfmValue MakeSet(std::vector<std::string> elements);
  static DfmValue MakeList(std::vector<DfmValue> items);
  static DfmValue MakeCollection(std::vector<DfmCollectionItem> items);
  // Finite values only; see ValueType::Extended.
  static DfmValue MakeExtended(long double value);
  static DfmValue MakeSingle(float value);
  static DfmValue MakeDouble(double value);
  static DfmValue MakeDate(double value);
  static DfmValue MakeCurrency(int64_t tenThousandths);

  friend bool operator==(const DfmValue&, const DfmValue&) = default;
};

// A stored property. Nested properties keep their dotted name ("Font.Name").
struct DfmProperty {
  std::string name;
  DfmValue value;

  friend bool operator==(const DfmProperty&, const DfmProperty&) = default;
};

// One item of a collection value: an optional order value (32-bit), then its properties.
struct DfmCollectionItem {
  std::optional<int32_t> order;
  std::vector<DfmProperty> properties;

  friend bool operator==(const DfmCollectionItem&, const DfmCollectionItem&) = default;
};

}  // namespace dfm
