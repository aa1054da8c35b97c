/*
 * Serialises an image to BMP bytes by appending header fields and then pixels, so the order of the
 * put calls is the file layout.
 */
#include "BmpFile.h"

#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

}  // namespace

QByteArray BmpFile::encode32(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const quint32 fileHeader = 14, infoHeader = 40;
  // For a 34 x 34 image this is 34 * 34 * 4 = 4624 bytes, and the whole file is 54 + 4624 = 4678.
  const quint32 pixelBytes = quint32(rgb.width()) * quint32(rgb.height()) * 4;  // 32-bit rows need no padding

  QByteArray out;
  out.reserve(int(fileHeader + infoHeader + pixelBytes));
  out.append("BM", 2);
  put32(out, fileHeader + infoHeader + pixelBytes);
  put32(out, 0);                        // reserved
  put32(out, fileHeader + infoHeader);  // offset of the pixels
  put32(out, infoHeader);
  put32(out, quint32(rgb.width()));
  put32(out, quint32(rgb.height()));  // positive: bottom-up
  put16(out, 1);                      // planes
  put16(out, 32);
  put32(out, 0);  // BI_RGB
  put32(out, pixelBytes);
  put32(out, 0);  // no resolution stored
  put32(out, 0);
  put32(out, 0);  // no colour table
  put32(out, 0);
  // The positive height in the header promises the bottom row first, so the scan lines are walked
  // backwards; otherwise the picture would appear upside down.
  for (int y = rgb.height() - 1; y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const char px[4] = {char(qBlue(line[x])), char(qGreen(line[x])), char(qRed(line[x])), 0};
      out.append(px, 4);
    }
  }
  return out;
}
