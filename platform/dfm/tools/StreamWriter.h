#pragma once

#include "dfm/DfmObject.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace dfm {

// Writes a checked tree (CheckWritable) as a "TPF0" stream: integers in the
// smallest of Int8/Int16/Int32 that holds them (Int64 only for an Int64 value),
// 8-bit strings as String up to 255 bytes, else LString, and every other value
// in its own type.
class StreamWriter {
 public:
  std::vector<uint8_t> WriteStream(const DfmObject& root);

 private:
  void WriteObject(const DfmObject& object);
  void WriteProperties(const std::vector<DfmProperty>& properties);
  void WriteValue(const DfmValue& value);
  void WriteInteger(int64_t value);
  void Code(ValueType type) { out_.push_back(static_cast<uint8_t>(type)); }
  void Little(uint64_t value, int size);
  void ShortString(std::string_view text);
  void Raw(std::string_view bytes);

  std::vector<uint8_t> out_;
};

}  // namespace dfm
