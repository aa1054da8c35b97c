/*
 * Draws each frame of the animation from its index alone and feeds the frames in order to an
 * AviRgb555Writer, which builds the finished file.
 */
#include "ShowAvi.h"

#include "AviRgb555Writer.h"

#include <stdexcept>
#include <string>

int ShowAvi::bandLeft(int frame) {
  if (frame < 0 || frame >= Frames) throw std::out_of_range("SHOWAVI has no frame " + std::to_string(frame));
  const int travel = Width - BandWidth;
  // The travel is 121 pixels: frame 15 gives (1815 + 15) / 30 = 61, and frame 30 gives 121, where
  // the band ends at 145.
  return (frame * travel + (Frames - 1) / 2) / (Frames - 1);  // rounded to the nearest pixel
}

std::vector<std::uint16_t> ShowAvi::frame(int index) {
  const int left = bandLeft(index);
  std::vector<std::uint16_t> pixels(std::size_t(Width) * Height, White);
  for (int y = 0; y < Height; ++y)
    for (int x = left; x < left + BandWidth; ++x) pixels[std::size_t(y) * Width + std::size_t(x)] = Blue;
  return pixels;
}

std::vector<std::uint8_t> ShowAvi::file() {
  AviRgb555Writer avi(Width, Height, MicroSecPerFrame);
  for (int i = 0; i < Frames; ++i) avi.addFrame(frame(i));
  return avi.bytes();
}
