#pragma once

#include <span>
#include <vector>

#include <QImage>

// The frames of an uncompressed 16-bit (RGB555) AVI and its frame time.
struct AviFrames {
  std::vector<QImage> frames;
  int microsecondsPerFrame = 0;
};

// Empty frames when the data is not such an AVI.
AviFrames ReadAviFrames(std::span<const std::uint8_t> data);
