#pragma once

#include <cstdint>
#include <vector>

// Builds an uncompressed AVI 1.0 file of one video stream: 16 bits per pixel (RGB555, BI_RGB),
// every frame a key frame, with an idx1 index. This is the format the host's animation control
// plays without a codec.
class AviRgb555Writer {
 public:
  // Throws std::invalid_argument unless width and height are 1..4096 and the frame time is positive.
  AviRgb555Writer(int width, int height, std::uint32_t microSecPerFrame);

  // One frame, top row first, width * height pixels of 0RRRRRGGGGGBBBBB.
  // Throws std::invalid_argument for any other pixel count.
  void addFrame(const std::vector<std::uint16_t>& pixels);

  // The complete file.
  std::vector<std::uint8_t> bytes() const;

  // Bytes of one stored frame: rows padded to 4 bytes.
  std::uint32_t frameBytes() const;

 private:
  int width_;
  int height_;
  std::uint32_t microSecPerFrame_;
  std::vector<std::vector<std::uint8_t>> frames_;  // already in stored (bottom-up, padded) order
};
