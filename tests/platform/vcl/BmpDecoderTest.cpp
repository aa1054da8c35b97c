/*
 * Checks the BMP decoder against Qt's own reader. WriteBmp builds a file in memory from a
 * BmpShape; the same bytes then go through DecodeUncompressedBmp and QtDecode, and the two images
 * must agree in size and in their pixels. The last test varies or damages such files and expects
 * an empty result, which leaves the file to Qt. The damage is done by patching bytes at fixed
 * offsets, so that test depends on the exact order in which WriteBmp writes the header fields.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/BmpDecoder_p.h"

namespace {

struct BmpShape {
  const char* name;
  int width, height;  // a negative height stores the top row first
  int bits;
};

// Appends the low bytes of v, least significant first, as BMP stores its fields: Put(out, 40, 4)
// adds 28 00 00 00 in hex.
void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// An uncompressed BMP with a pixel pattern that differs in every channel,
// every row and every column, so a swapped channel or row shows.
std::vector<std::uint8_t> WriteBmp(const BmpShape& s, std::uint32_t compression = 0, std::uint32_t colours = 0) {
  const int rows = s.height < 0 ? -s.height : s.height;
  // Rows are padded to a multiple of four bytes: two pixels of 24 bits take 6 bytes and give 8,
  // five take 15 and give 16.
  const std::uint32_t stride = (std::uint32_t(s.width) * std::uint32_t(s.bits) / 8 + 3) & ~3u;
  const std::uint32_t pixelsAt = 14 + 40 + colours * 4;
  std::vector<std::uint8_t> out{'B', 'M'};
  Put(out, pixelsAt + stride * std::uint32_t(rows), 4);
  Put(out, 0, 4);
  Put(out, pixelsAt, 4);
  Put(out, 40, 4);
  Put(out, std::uint32_t(s.width), 4);
  // A negative height goes out in two's complement, -3 as 0xFFFFFFFD, while the sizes are worked
  // out from the row count without its sign.
  Put(out, std::uint32_t(s.height), 4);
  Put(out, 1, 2);
  Put(out, std::uint32_t(s.bits), 2);
  Put(out, compression, 4);
  Put(out, stride * std::uint32_t(rows), 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  Put(out, colours, 4);
  Put(out, 0, 4);
  for (std::uint32_t i = 0; i < colours; ++i) Put(out, i * 0x010203u, 4);
  // y counts rows in file order, so with a positive height row 0 is the bottom of the picture.
  for (int y = 0; y < rows; ++y) {
    std::vector<std::uint8_t> row(stride, 0xEE);  // padding that must not be read as pixels
    for (int x = 0; x < s.width && s.bits >= 24; ++x) {
      std::uint8_t* p = row.data() + x * s.bits / 8;
      p[0] = static_cast<std::uint8_t>(7 * x + y);    // blue
      p[1] = static_cast<std::uint8_t>(3 * y + 100);  // green
      p[2] = static_cast<std::uint8_t>(x * y + 50);   // red
      if (s.bits == 32) p[3] = static_cast<std::uint8_t>(x);  // not alpha
    }
    // Indices stay within 0 to 3, so a palette of four colours covers them.
    for (int x = 0; x < s.width && s.bits == 8; ++x) row[std::size_t(x)] = static_cast<std::uint8_t>((x + y) % 4);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

QImage QtDecode(const std::vector<std::uint8_t>& file) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP"));
  return image.convertToFormat(QImage::Format_RGB32);
}

class DecodesAsQtDoes : public testing::TestWithParam<BmpShape> {};

TEST_P(DecodesAsQtDoes, PixelForPixel) {
  const std::vector<std::uint8_t> file = WriteBmp(GetParam());
  const auto ours = DecodeUncompressedBmp(file);
  ASSERT_TRUE(ours.has_value());
  const QImage qt = QtDecode(file);
  ASSERT_EQ(ours->format(), QImage::Format_RGB32);
  // Sizes must match before the loop, because pixel() is defined only for coordinates inside the
  // image.
  ASSERT_EQ(ours->size(), qt.size());
  for (int y = 0; y < qt.height(); ++y)
    for (int x = 0; x < qt.width(); ++x)
      ASSERT_EQ(ours->pixel(x, y), qt.pixel(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(BmpDecoder, DecodesAsQtDoes,
                         testing::Values(BmpShape{"key_picture_32_bits_bottom_up", 34, 34, 32},
                                         BmpShape{"32_bits_top_down", 5, -3, 32},
                                         BmpShape{"24_bits_rows_padded_by_three", 1, 4, 24},
                                         BmpShape{"24_bits_rows_padded_by_two", 2, 3, 24},
                                         BmpShape{"24_bits_rows_padded_by_one", 5, 2, 24},
                                         BmpShape{"24_bits_top_down", 3, -5, 24},
                                         BmpShape{"one_pixel", 1, 1, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

// Everything else goes to Qt's reader, which decides as it always did.
TEST(BmpDecoder, LeavesOtherKindsAndDamagedFilesToQt) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  std::vector<Case> cases = {
      {"a palette of 8 bits", WriteBmp({"", 4, 4, 8}, 0, 4)},
      {"run-length compressed", WriteBmp({"", 4, 4, 24}, 1)},
      {"bit fields", WriteBmp({"", 4, 4, 32}, 3)},
      {"no width", WriteBmp({"", 0, 4, 32})},
      {"no height", WriteBmp({"", 4, 0, 32})},
      {"not a BMP", {}},
  };
  // A complete file whose first signature byte alone is changed.
  cases.back().file = WriteBmp({"", 2, 2, 32});
  cases.back().file[0] = 'P';
  Case cut{"pixels cut short", WriteBmp({"", 4, 4, 32})};
  // 118 bytes become 117, so the last pixel lacks its fourth byte.
  cut.file.resize(cut.file.size() - 1);
  cases.push_back(cut);
  Case far{"pixels said to start past the end", WriteBmp({"", 4, 4, 32})};
  // Bytes 10 and 11 are the low half of the pixel offset: 54 becomes 65535 in a file of 118 bytes.
  far.file[10] = 0xFF;
  far.file[11] = 0xFF;
  cases.push_back(far);
  Case header{"header longer than the file", WriteBmp({"", 1, 1, 32})};
  // The header's own length is at byte 14: 40 becomes 65535 in a file of 58 bytes.
  header.file[14] = 0xFF;
  header.file[15] = 0xFF;
  cases.push_back(header);
  Case headerOnly{"only the headers", WriteBmp({"", 1, 1, 32})};
  // 53 bytes, one short of the 54 that the two headers take.
  headerOnly.file.resize(14 + 39);
  cases.push_back(headerOnly);
  for (const Case& c : cases) EXPECT_FALSE(DecodeUncompressedBmp(c.file).has_value()) << c.what;
}

}  // namespace
