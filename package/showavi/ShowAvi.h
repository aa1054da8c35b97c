#pragma once

#include <cstdint>
#include <vector>

// The package's "SHOWAVI" animation: a blue band sweeping from left to right across a white strip,
// the kind of busy indicator a host plays while it waits.
class ShowAvi {
 public:
  static constexpr int Width = 145;
  static constexpr int Height = 5;
  static constexpr int Frames = 31;
  static constexpr std::uint32_t MicroSecPerFrame = 83333;  // 12 frames a second
  static constexpr int BandWidth = 24;

  static constexpr std::uint16_t White = 0x7FFF;  // RGB555
  static constexpr std::uint16_t Blue = 0x001F;

  // Left edge of the band in a frame: at 0 in the first frame, against the right edge in the last.
  static int bandLeft(int frame);

  // One frame, top row first (see AviRgb555Writer::addFrame).
  static std::vector<std::uint16_t> frame(int index);

  // The complete AVI file.
  static std::vector<std::uint8_t> file();
};
