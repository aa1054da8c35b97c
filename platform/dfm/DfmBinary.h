#pragma once

#include "dfm/DfmExport.h"
#include "dfm/DfmObject.h"

#include <cstdint>
#include <span>

namespace dfm {

// Parses a binary form stream: "TPF0", then exactly one object. EReadError,
// naming the fault and its byte offset, for a bad signature, a stream cut short
// anywhere, an unknown value type, a count past the end, a bad prefix byte,
// invalid UTF-8, nesting deeper than kMaxNesting, or bytes after the root object.
DFM_API DfmObject ReadBinary(std::span<const uint8_t> stream);
// The writer is a build tool's (dfm/DfmBinaryWriter.h): the package only reads.

}  // namespace dfm
