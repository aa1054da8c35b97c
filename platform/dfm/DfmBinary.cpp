/*
 * Parses a form stream with a StreamReader made for each call.
 */
#include "dfm/DfmBinary.h"

#include "dfm/StreamReader.h"

namespace dfm {

DfmObject ReadBinary(std::span<const uint8_t> stream) {
  return StreamReader(stream).ReadStream();
}

}  // namespace dfm
