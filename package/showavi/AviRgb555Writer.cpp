/*
 * Turns a series of equally sized pictures into the bytes of an AVI file held in memory. Each
 * picture is converted to its stored byte layout as it is added, so building the file only has to
 * wrap the stored frames in chunks. A small buffer class opens a chunk with a zero size and fills
 * the size in on closing, so nested chunks must be closed innermost first. Building leaves the
 * frames unchanged and can be repeated, also after more frames are added.
 */
#include "AviRgb555Writer.h"

#include <stdexcept>
#include <string>

namespace {

// Byte buffer that grows at its end. Numbers go in low byte first, as RIFF requires, whatever the
// byte order of the machine.
class Out {
 public:
  std::vector<std::uint8_t> data;

  void u16(std::uint32_t v) {
    data.push_back(std::uint8_t(v));
    data.push_back(std::uint8_t(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  // The array type admits only four-character literals, and their terminating zero is not copied.
  void fourcc(const char (&c)[5]) { data.insert(data.end(), c, c + 4); }
  void bytes(const std::vector<std::uint8_t>& b) { data.insert(data.end(), b.begin(), b.end()); }

  // Starts a chunk (or a LIST/RIFF with its form type) and returns where its size goes.
  std::size_t open(const char (&id)[5]) {
    fourcc(id);
    const std::size_t at = data.size();
    u32(0);
    return at;
  }
  std::size_t open(const char (&id)[5], const char (&type)[5]) {
    const std::size_t at = open(id);
    fourcc(type);
    return at;
  }
  // The size leaves out the id and the size field itself, hence the 4. It is taken before the pad
  // byte is added: a 5-byte body records 5 but occupies 6, and the enclosing chunk counts all 6.
  void close(std::size_t at) {
    const std::uint32_t size = std::uint32_t(data.size() - at - 4);
    for (int i = 0; i < 4; ++i) data[at + i] = std::uint8_t(size >> (8 * i));
    if (size % 2) data.push_back(0);  // chunks are word aligned
  }
};

constexpr std::uint32_t AVIF_HASINDEX = 0x10;
constexpr std::uint32_t AVIIF_KEYFRAME = 0x10;

}  // namespace

AviRgb555Writer::AviRgb555Writer(int width, int height, std::uint32_t microSecPerFrame)
    : width_(width), height_(height), microSecPerFrame_(microSecPerFrame) {
  // The upper limit also keeps the size arithmetic within int: the largest frame takes 4096 * 2 *
  // 4096 = 33554432 bytes.
  if (width < 1 || width > 4096 || height < 1 || height > 4096 || microSecPerFrame == 0)
    throw std::invalid_argument("AVI: frame size must be 1..4096 pixels each way and the frame time positive");
}

std::uint32_t AviRgb555Writer::frameBytes() const {
  // A width of 145 needs 290 bytes, rounded up to 292; five such rows make 1460.
  return std::uint32_t((width_ * 2 + 3) / 4 * 4 * height_);
}

void AviRgb555Writer::addFrame(const std::vector<std::uint16_t>& pixels) {
  if (pixels.size() != std::size_t(width_) * std::size_t(height_))
    throw std::invalid_argument("AVI: a frame needs " + std::to_string(width_ * height_) + " pixels, got " +
                                std::to_string(pixels.size()));
  const std::size_t stride = std::size_t(width_ * 2 + 3) / 4 * 4;
  std::vector<std::uint8_t> frame(stride * std::size_t(height_), 0);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = frame.data() + std::size_t(height_ - 1 - y) * stride;  // bottom-up
    for (int x = 0; x < width_; ++x) {
      // RGB555 leaves bit 15 unused, so it is stored as zero whatever the caller passed.
      const std::uint16_t p = pixels[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0x7FFF;
      row[2 * x] = std::uint8_t(p);
      row[2 * x + 1] = std::uint8_t(p >> 8);
    }
  }
  frames_.push_back(std::move(frame));
}

std::vector<std::uint8_t> AviRgb555Writer::bytes() const {
  const std::uint32_t frameSize = frameBytes();
  const std::uint32_t frames = std::uint32_t(frames_.size());
  Out o;
  const std::size_t riff = o.open("RIFF", "AVI ");

  const std::size_t hdrl = o.open("LIST", "hdrl");
  const std::size_t avih = o.open("avih");
  o.u32(microSecPerFrame_);
  // The product needs 64 bits: the bytes of a large frame times 1000000 would overflow 32.
  o.u32(std::uint32_t(std::uint64_t(frameSize) * 1000000 / microSecPerFrame_));  // max bytes per second
  o.u32(0);                                                                      // padding granularity
  o.u32(AVIF_HASINDEX);
  o.u32(frames);
  o.u32(0);          // initial frames
  o.u32(1);          // streams
  o.u32(frameSize);  // suggested buffer size
  o.u32(std::uint32_t(width_));
  o.u32(std::uint32_t(height_));
  for (int i = 0; i < 4; ++i) o.u32(0);  // reserved
  o.close(avih);

  const std::size_t strl = o.open("LIST", "strl");
  const std::size_t strh = o.open("strh");
  o.fourcc("vids");
  o.fourcc("DIB ");
  o.u32(0);                  // flags
  o.u16(0);                  // priority
  o.u16(0);                  // language
  o.u32(0);                  // initial frames
  o.u32(microSecPerFrame_);  // scale / rate = seconds per frame, exactly
  o.u32(1000000);            // rate
  o.u32(0);                  // start
  o.u32(frames);             // length, in frames
  o.u32(frameSize);          // suggested buffer size
  o.u32(0xFFFFFFFF);         // quality: driver default
  o.u32(0);                  // sample size: frames vary in principle
  o.u16(0);                  // frame rectangle: left, top, right, bottom
  o.u16(0);
  o.u16(std::uint32_t(width_));
  o.u16(std::uint32_t(height_));
  o.close(strh);
  const std::size_t strf = o.open("strf");
  o.u32(40);  // BITMAPINFOHEADER
  o.u32(std::uint32_t(width_));
  o.u32(std::uint32_t(height_));  // positive: bottom-up
  o.u16(1);                       // planes
  o.u16(16);                      // RGB555
  o.u32(0);                       // BI_RGB
  o.u32(frameSize);
  o.u32(0);  // no resolution
  o.u32(0);
  o.u32(0);  // no colour table
  o.u32(0);
  o.close(strf);
  o.close(strl);
  o.close(hdrl);

  const std::size_t movi = o.open("LIST", "movi");
  const std::size_t moviType = movi + 4;  // idx1 offsets count from the 'movi' type code
  std::vector<std::uint32_t> offsets;
  for (const auto& frame : frames_) {
    // Taken before the chunk opens, so it points at the chunk's id: the first frame gets 4, and
    // with 1460-byte frames the second gets 4 + 8 + 1460 = 1472.
    offsets.push_back(std::uint32_t(o.data.size() - moviType));
    const std::size_t chunk = o.open("00db");
    o.bytes(frame);
    o.close(chunk);
  }
  o.close(movi);

  const std::size_t idx1 = o.open("idx1");
  for (const std::uint32_t offset : offsets) {
    o.fourcc("00db");
    o.u32(AVIIF_KEYFRAME);
    o.u32(offset);
    // Matches the size in each chunk header, since addFrame stores frames of exactly frameBytes()
    // bytes.
    o.u32(frameSize);
  }
  o.close(idx1);
  o.close(riff);
  return o.data;
}
