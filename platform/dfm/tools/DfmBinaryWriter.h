#pragma once

#include <cstdint>
#include <vector>

#include "dfm/DfmObject.h"

namespace dfm {

// The stream of a tree: integers in the smallest of Int8/Int16/Int32 that holds
// them (an Int64 value keeps its 8 bytes), 8-bit strings as String up to 255
// bytes and LString beyond, every other value in its own type. Refuses
// (EConvertError) what the text form could not carry back unchanged: invalid
// names, idents spelt like True/False/nil, non-finite floats, invalid UTF-8,
// inherited and inline together, nesting deeper than kMaxNesting. So every
// stream it makes survives binary -> text -> binary byte for byte.
std::vector<uint8_t> WriteBinary(const DfmObject& root);

}  // namespace dfm
