/*
 * Walks a tree depth first and appends its stream form to out_, mirroring the layout that
 * StreamReader reads. Objects, properties and values call each other recursively, and each
 * open-ended sequence is closed by a zero byte. Nothing is validated here: the tree must have
 * passed CheckWritable, since lengths are cut to their field without a test.
 */
#include "dfm/StreamWriter.h"

#include <cstring>

namespace dfm {

std::vector<uint8_t> StreamWriter::WriteStream(const DfmObject& root) {
  // Starts afresh, because the previous call moved the buffer out.
  out_.clear();
  Raw("TPF0");
  WriteObject(root);
  return std::move(out_);
}

void StreamWriter::Little(uint64_t value, int size) {
  // Low byte first: 0x1234 with size 2 becomes 34 12. Negative numbers arrive as two's complement,
  // so cutting them to size keeps their value.
  for (int i = 0; i < size; ++i) out_.push_back(uint8_t(value >> (8 * i)));
}

void StreamWriter::Raw(std::string_view bytes) {
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void StreamWriter::ShortString(std::string_view text) {
  // The text must be at most 255 bytes: the length is cut to one byte, and 256 would be written as
  // 0.
  out_.push_back(uint8_t(text.size()));
  Raw(text);
}

// Picks the narrowest type by range: 127 is written as 02 7F, but 128 needs an Int16, 03 80 00.
void StreamWriter::WriteInteger(int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) {
    Code(ValueType::Int8);
    Little(uint64_t(value), 1);
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    Code(ValueType::Int16);
    Little(uint64_t(value), 2);
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    Code(ValueType::Int32);
    Little(uint64_t(value), 4);
  } else {
    Code(ValueType::Int64);
    Little(uint64_t(value), 8);
  }
}

void StreamWriter::WriteObject(const DfmObject& object) {
  // A class name of 240 bytes or more would start like a prefix byte, so it
  // gets an (empty) prefix of its own.
  if (object.flags != 0 || object.className.size() >= 0xF0) {
    out_.push_back(uint8_t(0xF0 | object.flags));
    if (object.flags & DfmObject::kChildPos) WriteInteger(object.childPos);
  }
  ShortString(object.className);
  ShortString(object.name);
  WriteProperties(object.properties);
  for (const DfmObject& child : object.children) WriteObject(child);
  // Ends the children. A child cannot be mistaken for it, as it starts with a nonzero name length
  // or a prefix byte.
  out_.push_back(0);
}

void StreamWriter::WriteProperties(const std::vector<DfmProperty>& properties) {
  for (const DfmProperty& p : properties) {
    ShortString(p.name);
    WriteValue(p.value);
  }
  // Reads back as an empty property name, which ends the list.
  out_.push_back(0);
}

void StreamWriter::WriteValue(const DfmValue& v) {
  switch (v.type) {
    case ValueType::Null:  // refused by CheckWritable
      return;
    case ValueType::List:
      Code(ValueType::List);
      for (const DfmValue& item : v.list) WriteValue(item);
      out_.push_back(0);
      return;
    case ValueType::Int8:
    case ValueType::Int16:
    // The width comes from the value, not from v.type: an Int32 holding 5 is written as an Int8.
    case ValueType::Int32: WriteInteger(v.integer); return;
    case ValueType::Int64:
      // Bypasses WriteInteger, which would shrink a small value and lose its Int64 type.
      Code(ValueType::Int64);
      Little(uint64_t(v.integer), 8);
      return;
    case ValueType::Extended:
      Code(ValueType::Extended);
      // The stored bytes are written, not v.extended, so no conversion can alter them.
      out_.insert(out_.end(), v.extendedBytes.begin(), v.extendedBytes.end());
      return;
    case ValueType::String:
    case ValueType::LString:
      // The length decides, not v.type, so a short LString comes out as a String.
      if (v.bytes.size() <= 255) {
        Code(ValueType::String);
        ShortString(v.bytes);
      } else {
        Code(ValueType::LString);
        Little(v.bytes.size(), 4);
        Raw(v.bytes);
      }
      return;
    case ValueType::Ident:
      Code(ValueType::Ident);
      ShortString(v.bytes);
      return;
    case ValueType::False:
    case ValueType::True:
    case ValueType::Nil: Code(v.type); return;
    case ValueType::Binary:
    case ValueType::Utf8String:
      Code(v.type);
      Little(v.bytes.size(), 4);
      Raw(v.bytes);
      return;
    case ValueType::Set:
      Code(ValueType::Set);
      for (const std::string& element : v.set) ShortString(element);
      out_.push_back(0);
      return;
    case ValueType::Collection:
      Code(ValueType::Collection);
      for (const DfmCollectionItem& item : v.collection) {
        // The order number goes before the item mark, which is where the reader looks for it.
        if (item.order) WriteInteger(*item.order);
        Code(ValueType::List);
        WriteProperties(item.properties);
      }
      out_.push_back(0);
      return;
    case ValueType::Single: {
      // Narrowed first, so that the four bytes are those of a float and not half of a double.
      const float f = static_cast<float>(v.real);
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      Code(ValueType::Single);
      Little(bits, 4);
      return;
    }
    case ValueType::Currency:
      Code(ValueType::Currency);
      Little(uint64_t(v.integer), 8);
      return;
    case ValueType::Date:
    case ValueType::Double: {
      uint64_t bits;
      std::memcpy(&bits, &v.real, 8);
      Code(v.type);
      Little(bits, 8);
      return;
    }
    case ValueType::WString:
      Code(ValueType::WString);
      // Counts 16-bit units, not bytes.
      Little(v.wide.size(), 4);
      for (char16_t unit : v.wide) Little(unit, 2);
      return;
  }
}

}  // namespace dfm
