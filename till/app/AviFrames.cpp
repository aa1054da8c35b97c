/*
 * Extracts the frames of an AVI held in memory by walking its chunks with an explicit stack of
 * ranges in place of recursion. The avih header supplies the frame time and dimensions, which the
 * later "db" chunks need before they can be copied into images. A chunk that claims more bytes
 * than its container has makes the whole result empty.
 */
#include "AviFrames.h"

#include <cstring>
#include <string_view>

namespace {
struct Cursor {
  std::span<const std::uint8_t> data;
  size_t pos = 0;
  // Subtracts instead of adding, so a huge `n` cannot wrap around. U32 and Tag do no check of
  // their own and rely on the caller's.
  bool Has(size_t n) const { return pos <= data.size() && data.size() - pos >= n; }
  std::uint32_t U32(size_t at) const {
    std::uint32_t v = 0;
    std::memcpy(&v, data.data() + at, 4);
    return v;
  }
  std::string_view Tag(size_t at) const { return {reinterpret_cast<const char*>(data.data() + at), 4}; }
};
}  // namespace

AviFrames ReadAviFrames(std::span<const std::uint8_t> data) {
  AviFrames out;
  Cursor c{data};
  if (!c.Has(12) || c.Tag(0) != "RIFF" || c.Tag(8) != "AVI ") return out;
  int width = 0, height = 0;
  // Walk every chunk, descending into lists; the headers come before the frames.
  std::vector<std::pair<size_t, size_t>> stack{{12, data.size()}};
  while (!stack.empty()) {
    auto [pos, end] = stack.back();
    stack.pop_back();
    while (pos + 8 <= end && c.Has(pos + 8 - c.pos)) {
      const std::string_view tag = c.Tag(pos);
      const std::uint32_t size = c.U32(pos + 4);
      const size_t body = pos + 8;
      // The loop condition ensures `body` is at most `end`, so the subtraction cannot wrap.
      if (size > end - body) return {};
      if (tag == "LIST" && size >= 4) {
        // Saves where the parent resumes. Chunks are padded to even length: a list at 12 with size
        // 101 resumes at 12 + 8 + 101 + 1 = 122.
        stack.emplace_back(pos + 8 + size + (size & 1), end);
        end = body + size;
        pos = body + 4;
        continue;
      }
      if (tag == "avih" && size >= 40) {
        out.microsecondsPerFrame = static_cast<int>(c.U32(body));
        width = static_cast<int>(c.U32(body + 32));
        height = static_cast<int>(c.U32(body + 36));
      } else if (tag.substr(2) == "db" && width > 0 && height > 0 && width < 4096 && height < 4096) {
        // Rows are padded to a multiple of four bytes: a width of 3 has 6 bytes of pixels but
        // occupies 8.
        const size_t stride = (static_cast<size_t>(width) * 2 + 3) & ~size_t{3};
        if (size >= stride * static_cast<size_t>(height)) {
          QImage frame(width, height, QImage::Format_RGB555);
          for (int y = 0; y < height; ++y)  // stored bottom-up
            std::memcpy(frame.scanLine(height - 1 - y), data.data() + body + stride * static_cast<size_t>(y),
                        static_cast<size_t>(width) * 2);
          out.frames.push_back(frame);
        }
      }
      pos = body + size + (size & 1);
    }
  }
  return out;
}
