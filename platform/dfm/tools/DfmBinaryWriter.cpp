/*
 * Checks the whole tree before a fresh StreamWriter puts out any byte.
 */
#include "dfm/DfmBinaryWriter.h"

#include "dfm/StreamWriter.h"
#include "dfm/WriteCheck.h"

namespace dfm {

std::vector<uint8_t> WriteBinary(const DfmObject& root) {
  CheckWritable(root);
  return StreamWriter().WriteStream(root);
}

}  // namespace dfm
