#pragma once

#include "dfm/DfmObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace dfm {

// Parses one "TPF0" stream. Every count is checked against the bytes that are
// left before anything is allocated for it, nesting is bounded by kMaxNesting,
// and each fault raises EReadError naming what was wrong and its byte offset.
class StreamReader {
 public:
  explicit StreamReader(std::span<const uint8_t> stream) : s_(stream) {}

  DfmObject ReadStream();
  // The root without its children, then each child of the root read whole
  // and handed on before the next is read; no tree of the whole stream.
  void ReadStreamByChild(const std::function<void(DfmObject& root)>& onRoot,
                         const std::function<void(DfmObject& child)>& onChild);

 private:
  DfmObject ReadObject(int depth);
  // The prefix, class name, name and properties, up to the children.
  void ReadObjectHead(DfmObject& object, int depth);
  // True at the end of an object's children (the zero byte read).
  bool ChildrenEnd();
  void ReadProperties(std::vector<DfmProperty>& properties, int depth);
  // Values are read into their place in the tree.
  void ReadValue(DfmValue& v, int depth);
  void ReadCollection(DfmValue& v, std::size_t at, int depth);
  int64_t ReadInteger(ValueType type);

  uint8_t Byte(const char* what);
  uint8_t PeekByte(const char* what);
  // Asked before every read: the check inline, the message out of line.
  void Need(std::size_t count, const char* what) {
    if (count > s_.size() - pos_) Truncated(count, what);
  }
  [[noreturn]] void Truncated(std::size_t count, const char* what) const;
  uint32_t Count(const char* what, std::size_t unitSize);
  std::string Bytes(std::size_t count);
  // A view of the stream's bytes.
  std::string_view ShortString(const char* what);
  uint64_t Little(std::size_t size);

  [[noreturn]] void Fail(std::size_t offset, const std::string& what) const;

  std::span<const uint8_t> s_;
  std::size_t pos_ = 0;
  // For messages: the property whose value is being read. A view of the name
  // ReadProperties holds while it reads the value, so no name is copied.
  std::string_view property_;
};

}  // namespace dfm
