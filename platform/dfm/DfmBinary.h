#pragma once

#include "dfm/DfmExport.h"
#include "dfm/DfmObject.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dfm {

// Parses a binary form stream: "TPF0", then exactly one object. EReadError,
// naming the fault and its byte offset, for a bad signature, a stream cut short
// anywhere, an unknown value type, a count past the end, a bad prefix byte,
// invalid UTF-8, nesting deeper than kMaxNesting, or bytes after the root object.
DFM_API DfmObject ReadBinary(std::span<const uint8_t> stream);

// The stream of a tree: integers in the smallest of Int8/Int16/Int32 that holds
// them (an Int64 value keeps its 8 bytes), 8-bit strings as String up to 255
// bytes and LString beyond, every other value in its own type. Refuses
// (EConvertError) what the text form could not carry back unchanged: invalid
// names, idents spelt like True/False/nil, non-finite floats, invalid UTF-8,
// inherited and inline together, nesting deeper than kMaxNesting. So every
// stream it makes survives binary -> text -> binary byte for byte.
DFM_API std::vector<uint8_t> WriteBinary(const DfmObject& root);

}  // namespace dfm
