/*
 * Writes tiny clips in memory with AviRgb555Writer and parses the result with RiffReader, so the
 * byte layout is checked by separate reading code. The cases cover row order and padding, pixel
 * masking, a clip without frames, and refused arguments. Frames are added first and bytes() is
 * taken afterwards, giving the reader a finished file to walk.
 */
#include "AviRgb555Writer.h"
#include "RiffReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The single frame chunk of a written file.
RiffReader::Chunk onlyFrame(const RiffReader& riff) {
  // The top level holds the header list, the movi list and the index in that order, so element 1
  // is movi.
  const auto top = riff.children(riff.chunkAt(0));
  const auto frames = riff.children(top.at(1));
  if (frames.size() != 1) throw std::runtime_error("expected one frame");
  return frames[0];
}

}  // namespace

TEST(AviRgb555Writer, StoresRowsBottomUpPaddedToFourBytes) {
  // Width 3: 6 bytes of pixels, 2 of padding per row.
  AviRgb555Writer avi(3, 2, 40000);
  avi.addFrame({0x0001, 0x0002, 0x0003,    // top row
                0x7C00, 0x03E0, 0x001F});  // bottom row
  // Each row is 3 * 2 = 6 bytes rounded up to 8, and two rows make 16.
  EXPECT_EQ(avi.frameBytes(), 16u);
  const RiffReader riff(avi.bytes());
  const auto frame = onlyFrame(riff);
  ASSERT_EQ(frame.size, 16u);
  const std::vector<std::uint8_t> stored(riff.bytes().begin() + std::ptrdiff_t(frame.data),
                                         riff.bytes().begin() + std::ptrdiff_t(frame.data + 16));
  // The bottom row comes first and each pixel is little-endian, so 0x7C00 is stored as 00 7C.
  const std::vector<std::uint8_t> expected{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0,
                                           0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0, 0};
  EXPECT_EQ(stored, expected);
}

TEST(AviRgb555Writer, ClearsTheUnusedTopBitOfEachPixel) {
  // Two pixels fill exactly 4 bytes, so there is no padding and the second pixel sits at offset 2.
  AviRgb555Writer avi(2, 1, 40000);
  avi.addFrame({0xFFFF, 0x8000});
  const RiffReader riff(avi.bytes());
  const auto frame = onlyFrame(riff);
  EXPECT_EQ(riff.u16(frame.data), 0x7FFFu);
  EXPECT_EQ(riff.u16(frame.data + 2), 0x0000u);
}

TEST(AviRgb555Writer, WithNoFramesStillWritesAWellFormedFile) {
  const RiffReader riff(AviRgb555Writer(4, 4, 83333).bytes());
  const auto top = riff.children(riff.chunkAt(0));
  ASSERT_EQ(top.size(), 3u);
  EXPECT_TRUE(riff.children(top[1]).empty());
  EXPECT_EQ(top[2].size, 0u);
}

TEST(AviRgb555Writer, RefusesBadSizesAndFrameTimes) {
  // Each row spoils one argument and keeps the others valid, so the exception can only be due to
  // that one.
  struct Row {
    const char* why;
    int width, height;
    std::uint32_t us;
  } rows[] = {
      {"zero width", 0, 5, 83333},
      {"negative height", 145, -1, 83333},
      {"absurd width", 100000, 5, 83333},
      {"zero frame time", 145, 5, 0},
  };
  for (const Row& row : rows)
    EXPECT_THROW(AviRgb555Writer(row.width, row.height, row.us), std::invalid_argument) << row.why;
}

TEST(AviRgb555Writer, RefusesAFrameOfTheWrongSizeAndKeepsTheOthers) {
  AviRgb555Writer avi(3, 2, 40000);
  avi.addFrame(std::vector<std::uint16_t>(6, 0x1234));
  // A 3 by 2 frame takes six pixels; five and seven test both sides of that.
  EXPECT_THROW(avi.addFrame(std::vector<std::uint16_t>(5, 0)), std::invalid_argument);
  EXPECT_THROW(avi.addFrame(std::vector<std::uint16_t>(7, 0)), std::invalid_argument);
  const RiffReader riff(avi.bytes());
  // onlyFrame throws unless exactly one frame is present, so a refused frame that left a chunk
  // behind would fail here as well.
  EXPECT_EQ(riff.u16(onlyFrame(riff).data), 0x1234u);
}
