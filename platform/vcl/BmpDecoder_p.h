#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QImage>

#include "vcl/VclExport.h"

// Decodes the kind of .BMP file that form resources carry for pictures:
// uncompressed, 24 or 32 bits a pixel, either row order. Every key of a form
// brings one or two of them, and decoding them directly spares the first
// form Qt's search through its image-format plug-ins. Gives the picture in
// QImage::Format_RGB32 (a 32-bit pixel's fourth byte is not alpha), exactly
// as Qt's own reader would; std::nullopt for a file of any other kind, or one
// whose pixels do not lie wholly inside it, which the caller hands to Qt.
VCL_API std::optional<QImage> DecodeUncompressedBmp(std::span<const std::uint8_t> file);
