#include "dfm/DfmBinary.h"

#include "dfm/StreamReader.h"

namespace dfm {

DfmObject ReadBinary(std::span<const uint8_t> stream) {
  return StreamReader(stream).ReadStream();
}

void ReadBinaryByChild(std::span<const uint8_t> stream, const std::function<void(DfmObject& root)>& onRoot,
                       const std::function<void(DfmObject& child)>& onChild) {
  StreamReader(stream).ReadStreamByChild(onRoot, onChild);
}

}  // namespace dfm
