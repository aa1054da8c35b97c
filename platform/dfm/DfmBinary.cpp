#include "dfm/DfmBinary.h"

#include "dfm/StreamReader.h"
#include "dfm/StreamWriter.h"
#include "dfm/WriteCheck.h"

namespace dfm {

DfmObject ReadBinary(std::span<const uint8_t> stream) {
  return StreamReader(stream).ReadStream();
}

std::vector<uint8_t> WriteBinary(const DfmObject& root) {
  CheckWritable(root);
  return StreamWriter().WriteStream(root);
}

}  // namespace dfm
