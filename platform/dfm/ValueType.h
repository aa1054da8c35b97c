#pragma once

#include "dfm/DfmExport.h"

#include <cstdint>

namespace dfm {

// The value type codes of the binary form stream, by their stream value.
enum class ValueType : uint8_t {
  Null = 0x00,  // ends lists; never a value of its own
  List,
  Int8,
  Int16,
  Int32,
  Extended,
  String,
  Ident,
  False,
  True,
  Binary,
  Set,
  LString,
  Nil,
  Collection,
  Single,
  Currency,
  Date,
  WString,
  Int64,
  Utf8String,
  Double = 0x15,
};

// The last code the stream knows; anything above is a read error.
inline constexpr uint8_t kLastValueType = uint8_t(ValueType::Double);

// "Int8", "WString", ...; "unknown" for a number outside the table.
DFM_API const char* TypeName(ValueType type) noexcept;

}  // namespace dfm
