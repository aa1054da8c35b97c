/*
 * Encodes small images and checks the resulting bytes at their fixed offsets: first the headers,
 * then the order of rows and channels. The numbers are read as little-endian, whatever the machine
 * running the test.
 */
#include "BmpFile.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The readers do not check the offset, so the size has to be asserted before they are used.
quint32 u32(const QByteArray& b, int at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 i32(const QByteArray& b, int at) {
  return qFromLittleEndian<qint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, int at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}

}  // namespace

TEST(BmpFile, HeadersDescribeAnUncompressed32BitBottomUpBitmap) {
  // Width and height differ so that swapping them would show.
  QImage image(5, 3, QImage::Format_RGB32);
  image.fill(Qt::black);
  const QByteArray bmp = BmpFile::encode32(image);

  ASSERT_EQ(bmp.size(), 14 + 40 + 5 * 3 * 4);
  EXPECT_EQ(bmp.left(2), "BM");
  EXPECT_EQ(u32(bmp, 2), quint32(bmp.size()));
  EXPECT_EQ(u32(bmp, 10), 54u) << "pixels follow the headers directly, no colour table";
  EXPECT_EQ(u32(bmp, 14), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(i32(bmp, 18), 5);
  EXPECT_EQ(i32(bmp, 22), 3) << "a positive height means rows are stored bottom-up";
  EXPECT_EQ(u16(bmp, 26), 1);
  EXPECT_EQ(u16(bmp, 28), 32);
  EXPECT_EQ(u32(bmp, 30), 0u) << "BI_RGB";
  EXPECT_EQ(u32(bmp, 34), 5u * 3 * 4);
}

TEST(BmpFile, StoresTheBottomRowFirstAsBlueGreenRedZero) {
  // ARGB input with transparency: the file must still carry no alpha.
  QImage image(2, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(10, 20, 30, 255));  // top left
  image.setPixel(1, 0, qRgba(40, 50, 60, 255));
  image.setPixel(0, 1, qRgba(70, 80, 90, 255));  // bottom left
  image.setPixel(1, 1, qRgba(0, 0, 0, 0));
  const QByteArray bmp = BmpFile::encode32(image);

  const QByteArray pixels = bmp.mid(54);
  // The explicit length of 16 is needed because the literal contains zero bytes. Pixel (70, 80,
  // 90) is stored as 5A 50 46 00.
  const QByteArray expected(
      "\x5A\x50\x46\x00"
      "\x00\x00\x00\x00"  // bottom row: (70,80,90), then transparent
      "\x1E\x14\x0A\x00"
      "\x3C\x32\x28\x00",  // top row
      16);
  EXPECT_EQ(pixels.toHex(' '), expected.toHex(' '));
}
