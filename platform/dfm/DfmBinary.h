#pragma once

#include "dfm/DfmExport.h"
#include "dfm/DfmObject.h"

#include <cstdint>
#include <functional>
#include <span>

namespace dfm {

// Parses a binary form stream: "TPF0", then exactly one object. EReadError,
// naming the fault and its byte offset, for a bad signature, a stream cut short
// anywhere, an unknown value type, a count past the end, a bad prefix byte,
// invalid UTF-8, nesting deeper than kMaxNesting, or bytes after the root object.
DFM_API DfmObject ReadBinary(std::span<const uint8_t> stream);

// The same stream read with the same checks, object by object: `onRoot` gets
// the root with its properties and no children, then `onChild` each child of
// the root with its own children, one at a time, each dropped before the next
// is read. A fault raises EReadError where it is met, after the objects
// before it were handed on.
DFM_API void ReadBinaryByChild(std::span<const uint8_t> stream, const std::function<void(DfmObject& root)>& onRoot,
                               const std::function<void(DfmObject& child)>& onChild);
// The writer is a build tool's (dfm/DfmBinaryWriter.h): the package only reads.

}  // namespace dfm
