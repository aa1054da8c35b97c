#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A strict reader of RIFF chunk trees for checking written files: every size is checked against
// its container, so a wrong size shows up as a failure rather than as garbage further on.
class RiffReader {
 public:
  struct Chunk {
    std::string id;          // four-character code
    std::string type;        // form type of RIFF and LIST chunks, else empty
    std::size_t at = 0;      // offset of the chunk's id in the file
    std::size_t data = 0;    // offset of the payload (after the type for RIFF and LIST)
    std::uint32_t size = 0;  // the size field as stored
  };

  explicit RiffReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  std::uint16_t u16(std::size_t at) const {
    need(at, 2);
    return std::uint16_t(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::uint32_t u32(std::size_t at) const { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; }
  std::int32_t i32(std::size_t at) const { return std::int32_t(u32(at)); }
  std::string fourcc(std::size_t at) const {
    need(at, 4);
    return std::string(bytes_.begin() + std::ptrdiff_t(at), bytes_.begin() + std::ptrdiff_t(at + 4));
  }

  Chunk chunkAt(std::size_t at) const {
    Chunk c;
    c.at = at;
    c.id = fourcc(at);
    c.size = u32(at + 4);
    c.data = at + 8;
    need(c.data, c.size);
    if (c.id == "RIFF" || c.id == "LIST") {
      if (c.size < 4) throw std::runtime_error(c.id + " chunk too small for its type");
      c.type = fourcc(c.data);
      c.data += 4;
    }
    return c;
  }

  // The chunks inside a RIFF or LIST chunk, in order.
  std::vector<Chunk> children(const Chunk& parent) const {
    std::vector<Chunk> out;
    const std::size_t end = parent.at + 8 + parent.size;
    std::size_t at = parent.data;
    while (at < end) {
      const Chunk c = chunkAt(at);
      if (c.at + 8 + c.size > end) throw std::runtime_error("chunk '" + c.id + "' runs past its container");
      out.push_back(c);
      at = c.at + 8 + c.size + (c.size % 2);
    }
    if (at != end) throw std::runtime_error("padding runs past the container");
    return out;
  }

 private:
  void need(std::size_t at, std::size_t n) const {
    if (at > bytes_.size() || n > bytes_.size() - at)
      throw std::runtime_error("read past the end of the file at offset " + std::to_string(at));
  }

  std::vector<std::uint8_t> bytes_;
};
