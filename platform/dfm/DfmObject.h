#pragma once

#include "dfm/DfmValue.h"
#include "dfm/DfmValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dfm {

// How deep objects, lists and collections may nest (the root object is level 1).
// Readers and writers alike refuse deeper trees, so hostile input cannot
// exhaust the stack and every tree one side accepts the other accepts too.
inline constexpr int kMaxNesting = 64;

// One object of a form stream, with its stored properties and its children in
// stream order.
struct DfmObject {
  // Bit 1: inherited, 2: child position given (childPos), 4: inline.
  uint8_t flags = 0;
  int childPos = 0;
  std::string className;
  // Empty for an unnamed object.
  std::string name;
  std::vector<DfmProperty> properties;
  std::vector<DfmObject> children;

  static constexpr uint8_t kInherited = 1;
  static constexpr uint8_t kChildPos = 2;
  static constexpr uint8_t kInline = 4;

  friend bool operator==(const DfmObject&, const DfmObject&) = default;
};

}  // namespace dfm
