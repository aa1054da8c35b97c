/*
 * Gives the display name of a value type by indexing a table in code order, so a new enumerator
 * needs its name at the same position.
 */
#include "dfm/ValueType.h"

namespace dfm {

const char* TypeName(ValueType type) noexcept {
  static const char* const names[] = {
      "Null",     "List", "Int8",    "Int16", "Int32",      "Extended", "String",     "Ident",
      "False",    "True", "Binary",  "Set",   "LString",    "Nil",      "Collection", "Single",
      "Currency", "Date", "WString", "Int64", "Utf8String", "Double",
  };
  const auto code = static_cast<uint8_t>(type);
  return code <= kLastValueType ? names[code] : "unknown";
}

}  // namespace dfm
