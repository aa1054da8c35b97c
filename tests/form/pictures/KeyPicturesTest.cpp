/*
 * Checks the key pictures at three levels: the drawing itself, its encoding as bitmap data, and
 * the copy embedded in the form resource. The parameterised tests run for each listed key and
 * state, while the others compare drawings with one another or look for the shape a key should
 * show. Shapes are judged by ink, the share of white over the ground colour, which lets enabled
 * and disabled pictures be measured on one scale.
 */
#include "DfmBinaryProperty.h"
#include "KeyPictures.h"

#include <QFile>
#include <QTransform>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include "rtl/Exception.h"

namespace {

using State = KeyPictures::State;

struct Picture {
  const char* key;
  State state;
};

// GoogleTest finds this function through the namespace of Picture, so the two must stay together;
// it makes failure messages readable.
void PrintTo(const Picture& p, std::ostream* os) {
  *os << p.key << (p.state == State::Enabled ? " Glyph" : " GlyphDisabled");
}

// Uses an underscore where PrintTo has a space, because GoogleTest does not accept spaces in
// parameter names.
std::string rowName(const testing::TestParamInfo<Picture>& info) {
  return std::string(info.param.key) + (info.param.state == State::Enabled ? "_Glyph" : "_GlyphDisabled");
}

const Picture AllPictures[] = {
    {"sbtSair", State::Enabled},      {"sbtSair", State::Disabled},      {"sbtVoltar", State::Enabled},
    {"sbtVoltar", State::Disabled},   {"sbtAvancar", State::Enabled},    {"sbtAvancar", State::Disabled},
    {"sbtBackSpace", State::Enabled}, {"sbtBackSpace", State::Disabled}, {"sbtLimpar", State::Enabled},
    {"sbtLimpar", State::Disabled},
};

QByteArray formText() {
  QFile file(QString::fromLocal8Bit(MOX_SOURCE_DIR "/form/TfrmDadosRuvo.dfm"));
  // A file that cannot be opened gives an empty array, which the caller reports as not found.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// How much white is laid over the ground at a pixel: 0 for bare ground, 1 for full white.
double ink(const QImage& image, int x, int y, State state) {
  // The red channel is enough because the drawings are grey. On a ground of 128, a value of 192
  // gives 64 / 127, about 0.5.
  const int ground = qRed(KeyPictures::ground(state));
  return double(qRed(image.pixel(x, y)) - ground) / (255 - ground);
}

// The range includes from and excludes to, so 0 to 17 and 17 to 34 split a picture without
// counting a column twice.
double inkInColumns(const QImage& image, int from, int to, State state) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = from; x < to; ++x) sum += ink(image, x, y, state);
  return sum;
}

class EveryPicture : public testing::TestWithParam<Picture> {};

INSTANTIATE_TEST_SUITE_P(KeyPictures, EveryPicture, testing::ValuesIn(AllPictures), rowName);

}  // namespace

TEST_P(EveryPicture, FormResourceEmbedsExactlyWhatTheProgramDraws) {
  const QByteArray text = formText();
  ASSERT_FALSE(text.isEmpty()) << "form/TfrmDadosRuvo.dfm not found";
  const QString key = GetParam().key;
  const State state = GetParam().state;
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of bytes.
  EXPECT_TRUE(DfmBinaryProperty::read(text, key, KeyPictures::property(state)) == KeyPictures::glyphData(key, state))
      << "the form's picture is stale: build the update-form-pictures target and commit the form";
}

TEST_P(EveryPicture, GlyphDataIsASizePrefixed34By34BitmapWithoutAlpha) {
  const QByteArray data = KeyPictures::glyphData(GetParam().key, GetParam().state);
  // Four bytes of size prefix and 54 of headers must be present before the fixed offsets below can
  // be read.
  ASSERT_GE(data.size(), 4 + 54);
  const QByteArray bmp = data.mid(4);
  EXPECT_EQ(qFromLittleEndian<quint32>(data.constData()), quint32(bmp.size()));
  EXPECT_EQ(bmp.left(2), "BM");
  EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 18), 34);
  EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 22), 34);
  EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 32);
  ASSERT_EQ(bmp.size(), 54 + 34 * 34 * 4);
  // The fourth byte of each pixel is checked, starting at 57, right after the first pixel's blue,
  // green and red.
  for (int i = 54 + 3; i < bmp.size(); i += 4) ASSERT_EQ(bmp[i], 0) << "pixel byte " << i << " carries alpha";
}

TEST_P(EveryPicture, DecodesWithQtBackToTheDrawing) {
  const QByteArray bmp = KeyPictures::glyphData(GetParam().key, GetParam().state).mid(4);
  const QImage decoded = QImage::fromData(bmp, "BMP");
  ASSERT_FALSE(decoded.isNull());
  EXPECT_FALSE(decoded.hasAlphaChannel());
  // The decoder may choose another pixel format, so the image is converted before it is compared
  // with the drawing.
  EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), KeyPictures::draw(GetParam().key, GetParam().state));
}

TEST_P(EveryPicture, IsAWhiteLineDrawingOnTheKeyFill) {
  const State state = GetParam().state;
  const QImage image = KeyPictures::draw(GetParam().key, state);
  ASSERT_EQ(image.size(), QSize(34, 34));
  const QRgb ground = KeyPictures::ground(state);
  EXPECT_EQ(image.pixel(0, 0), ground);
  EXPECT_EQ(image.pixel(33, 0), ground);
  EXPECT_EQ(image.pixel(0, 33), ground);
  EXPECT_EQ(image.pixel(33, 33), ground);

  int white = 0;
  for (int y = 0; y < 34; ++y)
    for (int x = 0; x < 34; ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "colour at " << x << "," << y;
      ASSERT_GE(qRed(p), qRed(ground)) << "darker than the fill at " << x << "," << y;
      // The comparison counts as 1 or 0, which makes this a count of fully white pixels.
      white += qRed(p) == 255;
    }
  EXPECT_GE(white, 40) << "too little full white to read as a drawing";
}

TEST(KeyPictures, FillsAreTheKeyGreys) {
  EXPECT_EQ(KeyPictures::ground(State::Enabled), qRgb(128, 128, 128));
  EXPECT_EQ(KeyPictures::ground(State::Disabled), qRgb(204, 204, 204));
  EXPECT_EQ(KeyPictures::property(State::Enabled), "Glyph.Data");
  EXPECT_EQ(KeyPictures::property(State::Disabled), "GlyphDisabled.Data");
}

TEST(KeyPictures, EnabledAndDisabledShowTheSameDrawing) {
  for (const QString& key : KeyPictures::keys()) {
    const QImage on = KeyPictures::draw(key, State::Enabled);
    const QImage off = KeyPictures::draw(key, State::Disabled);
    for (int y = 0; y < 34; ++y)
      for (int x = 0; x < 34; ++x)
        ASSERT_NEAR(ink(on, x, y, State::Enabled), ink(off, x, y, State::Disabled), 0.03)
            << key.toStdString() << " at " << x << "," << y;
  }
}

TEST(KeyPictures, EachKeyHasADrawingOfItsOwn) {
  const QStringList keys = KeyPictures::keys();
  // The order of the list is checked along with its content.
  ASSERT_EQ(keys, QStringList({"sbtSair", "sbtVoltar", "sbtAvancar", "sbtBackSpace", "sbtLimpar"}));
  for (int i = 0; i < keys.size(); ++i)
    for (int j = i + 1; j < keys.size(); ++j)
      EXPECT_NE(KeyPictures::draw(keys[i], State::Enabled), KeyPictures::draw(keys[j], State::Enabled))
          << keys[i].toStdString() << " and " << keys[j].toStdString();
}

TEST(KeyPictures, ArrowsPointTheirKeysWay) {
  // An arrow's head puts more ink on the side it points to.
  struct Row {
    const char* key;
    bool left;
  } rows[] = {{"sbtSair", true}, {"sbtVoltar", true}, {"sbtAvancar", false}};
  // The picture is cut in the middle, columns 0 to 16 against 17 to 33, and the heavier half must
  // be the one the arrow points to.
  for (const Row& row : rows) {
    const QImage image = KeyPictures::draw(row.key, State::Enabled);
    const double left = inkInColumns(image, 0, 17, State::Enabled);
    const double right = inkInColumns(image, 17, 34, State::Enabled);
    EXPECT_EQ(left > right, row.left) << row.key << ": left " << left << ", right " << right;
  }
}

TEST(KeyPictures, BackspaceTagPointsLeft) {
  // The leftmost ink is the tag's point, at mid-height; the rightmost is its upright back edge.
  const QImage image = KeyPictures::draw("sbtBackSpace", State::Enabled);
  // Counts the rows in which a column is more than half white, so that faint edge smoothing is not
  // taken for part of the line.
  auto inkRows = [&](int x) {
    int rows = 0;
    for (int y = 0; y < 34; ++y) rows += ink(image, x, y, State::Enabled) > 0.5;
    return rows;
  };
  int left = 0, right = 33;
  while (left < 33 && inkRows(left) == 0) ++left;
  while (right > 0 && inkRows(right) == 0) --right;
  // On a blank picture the two searches run to the opposite ends, 33 and 0, and this stops the
  // test.
  ASSERT_LT(left, right);
  EXPECT_LE(inkRows(left), 3);
  EXPECT_GE(inkRows(right), 16);
  int pointRow = -1;
  for (int y = 0; y < 34; ++y)
    if (ink(image, left, y, State::Enabled) > 0.5) pointRow = y;
  // The point may lie in rows 15 to 19.
  EXPECT_NEAR(pointRow, 17, 2);
}

TEST(KeyPictures, BackAndForwardAreMirrorImages) {
  const QImage back = KeyPictures::draw("sbtVoltar", State::Enabled);
  // Scaling by -1 flips the image left to right, so column 0 of one arrow is compared with column
  // 33 of the other.
  const QImage forward = KeyPictures::draw("sbtAvancar", State::Enabled).transformed(QTransform::fromScale(-1, 1));
  for (int y = 0; y < 34; ++y)
    for (int x = 0; x < 34; ++x)
      ASSERT_NEAR(ink(back, x, y, State::Enabled), ink(forward, x, y, State::Enabled), 0.05) << x << "," << y;
}

TEST(KeyPictures, EraserRestsOnABaseLineAcrossItsFoot) {
  // The lowest drawn row is the base line: a long run of white, wider than the tilted block.
  const QImage image = KeyPictures::draw("sbtLimpar", State::Enabled);
  int lowest = -1;
  // Searches upwards from the bottom, cutting out one row at a time and adding up its ink.
  for (int y = 33; y >= 0 && lowest < 0; --y)
    if (inkInColumns(image.copy(0, y, 34, 1), 0, 34, State::Enabled) > 0.5) lowest = y;
  ASSERT_GE(lowest, 0);
  int run = 0;
  // The row found needs only half a pixel of ink in total and may be just the faint lower fringe
  // of the line, so a column also counts when the row above it is white.
  for (int x = 0; x < 34; ++x)
    run += ink(image, x, lowest, State::Enabled) > 0.5 || ink(image, x, lowest - 1, State::Enabled) > 0.5;
  EXPECT_GE(run, 22);
}

TEST(KeyPictures, UnknownKeyIsRefused) {
  // Drawing and encoding are tried separately, since both take a key name directly from the
  // caller.
  EXPECT_THROW(KeyPictures::draw("sbtEnter", State::Enabled), Exception);
  EXPECT_THROW(KeyPictures::glyphData("", State::Disabled), Exception);
}
