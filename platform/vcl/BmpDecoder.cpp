#include "BmpDecoder_p.h"

#include <cstring>

namespace {
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;  // BITMAPINFOHEADER; later versions extend it
constexpr std::uint32_t kBiRgb = 0;
// Larger pictures are left to Qt, whose limits then apply.
constexpr std::int64_t kMaxSide = 4096;
}  // namespace

std::optional<QImage> DecodeUncompressedBmp(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::uint8_t* info = file.data() + kFileHeader;
  const std::uint32_t infoSize = U32(info);
  const std::uint32_t pixelsAt = U32(file.data() + 10);
  const auto width = static_cast<std::int32_t>(U32(info + 4));
  const auto height = static_cast<std::int32_t>(U32(info + 8));
  const std::uint16_t planes = U16(info + 12), bits = U16(info + 14);
  const std::uint32_t compression = U32(info + 16);
  // A colour table would sit before the pixels; with these depths it is
  // unused, so only where the pixels start matters.
  if (infoSize < kInfoHeader || infoSize > file.size() - kFileHeader || planes != 1 || (bits != 24 && bits != 32) ||
      compression != kBiRgb || width <= 0 || width > kMaxSide || height == 0 || height > kMaxSide ||
      height < -kMaxSide || pixelsAt < kFileHeader + infoSize)
    return std::nullopt;
  const int rows = height < 0 ? -height : height;
  const std::size_t bytesPerPixel = bits / 8;
  const std::size_t stride = (std::size_t(width) * bytesPerPixel + 3) & ~std::size_t(3);
  if (pixelsAt > file.size() || stride * std::size_t(rows) > file.size() - pixelsAt) return std::nullopt;

  QImage image(width, rows, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  const std::uint8_t* pixels = file.data() + pixelsAt;
  for (int y = 0; y < rows; ++y) {
    // A positive height stores the bottom row first.
    const std::uint8_t* in = pixels + stride * std::size_t(height > 0 ? rows - 1 - y : y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, in += bytesPerPixel) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}
