#pragma once

#include "dfm/DfmObject.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dfmtest {

// One piece of a hand-written stream: a byte, or a run of text bytes.
struct Part {
  Part(int byte) : bytes(1, char(byte)) {}
  Part(const char* text) : bytes(text) {}
  std::string bytes;
};

// Stream({"TPF0", 2, "TB", 0}): pieces of a hand-written byte stream.
std::vector<uint8_t> Stream(std::initializer_list<Part> parts);
// The bytes of a string, as a stream.
std::vector<uint8_t> Stream(std::string_view bytes);

// The contents of tests/platform/dfm/fixtures/<name>, byte for byte.
std::string Fixture(const std::string& name);
// A file of the source tree, byte for byte.
std::string SourceFile(const std::string& path);

// "object O: T" holding one property P with the given value.
dfm::DfmObject WithProperty(const dfm::DfmValue& value);
// The value's bytes as WriteBinary stores them in WithProperty's stream.
std::vector<uint8_t> ValueBytes(const dfm::DfmValue& value);

// Objects nested "depth" levels deep (the root is level 1).
dfm::DfmObject NestedObjects(int depth);
// The text of the same.
std::string NestedObjectsText(int depth);

}  // namespace dfmtest

namespace dfm {
// Failure output in the text form, so a difference reads like a form.
void PrintTo(const DfmObject& object, std::ostream* os);
void PrintTo(const DfmValue& value, std::ostream* os);
}  // namespace dfm
