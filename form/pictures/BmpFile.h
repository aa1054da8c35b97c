#pragma once

#include <QByteArray>
#include <QImage>

// Writes an image as a Windows .BMP file the way the form resource stores key pictures:
// BITMAPINFOHEADER, 32 bits per pixel, BI_RGB, rows bottom-up, the fourth byte of each pixel 0
// (no transparency information).
class BmpFile {
 public:
  static QByteArray encode32(const QImage& image);
};
