/*
 * Draws a key's picture with QPainter on a flat ground and packs it as the bytes of a glyph
 * property. glyphData calls draw, which picks a drawing function by key name, and passes the image
 * to BmpFile. The drawing functions use fixed coordinates meant for the 34-pixel square and rely
 * on draw to set the pen, the empty brush and antialiasing first.
 */
#include "KeyPictures.h"

#include "BmpFile.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include "rtl/Exception.h"

namespace {

// All drawings use one pen so the five keys read as a set.
constexpr qreal StrokeWidth = 2.6;

QPen whitePen(qreal width = StrokeWidth) {
  QPen pen(Qt::white, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// An arrow from tail to tip with an open head of the given half-width.
void drawArrow(QPainter& p, QPointF tail, QPointF tip, qreal head) {
  // For the exit arrow, tail x 24.5 and tip x 9.5 give dir 1, so with head 6 the barbs start at
  // (15.5, 11) and (15.5, 23).
  const qreal dir = tip.x() < tail.x() ? 1.0 : -1.0;  // the head opens back towards the tail
  QPainterPath path;
  path.moveTo(tail);
  path.lineTo(tip);
  path.moveTo(tip.x() + dir * head, tip.y() - head);
  path.lineTo(tip);
  path.lineTo(tip.x() + dir * head, tip.y() + head);
  p.drawPath(path);
}

void drawExit(QPainter& p) {
  // Radius 13.2 plus half the pen width, 1.3, reaches 14.5 from the centre, so the ring spans 2.5
  // to 31.5 and is not clipped.
  p.drawEllipse(QPointF(17, 17), 13.2, 13.2);
  drawArrow(p, QPointF(24.5, 17), QPointF(9.5, 17), 6);
}

void drawBack(QPainter& p) {
  drawArrow(p, QPointF(29, 17), QPointF(5, 17), 9);
}

void drawForward(QPainter& p) {
  drawArrow(p, QPointF(5, 17), QPointF(29, 17), 9);
}

void drawBackspace(QPainter& p) {
  QPainterPath tag;
  tag.moveTo(3, 17);
  tag.lineTo(12, 7.5);
  tag.lineTo(31, 7.5);
  tag.lineTo(31, 26.5);
  tag.lineTo(12, 26.5);
  tag.closeSubpath();
  p.drawPath(tag);
  p.drawLine(QPointF(16.5, 12.5), QPointF(25.5, 21.5));
  p.drawLine(QPointF(25.5, 12.5), QPointF(16.5, 21.5));
}

void drawEraser(QPainter& p) {
  // Drawn upright about the block's centre, then tilted.
  p.save();
  p.translate(18.5, 15.5);
  p.rotate(40);
  const QRectF block(-6.5, -12, 13, 24);
  p.drawRoundedRect(block, 1.5, 1.5);
  // The block ends at y = 12, so the filled band covers y 5 to 12 in the tilted coordinates.
  const qreal band = 7;  // the rubber end, filled
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(block.left(), block.bottom() - band, block.width(), band), 1.5, 1.5);
  // Brings back the untilted axes and the empty brush, so the line below is drawn level.
  p.restore();
  p.drawLine(QPointF(4, 30), QPointF(30, 30));
}

}  // namespace

const QStringList& KeyPictures::keys() {
  // Each name here needs its own branch in draw, which throws for a name it does not know.
  static const QStringList names{"sbtSair", "sbtVoltar", "sbtAvancar", "sbtBackSpace", "sbtLimpar"};
  return names;
}

QString KeyPictures::property(State state) {
  return state == State::Enabled ? QStringLiteral("Glyph.Data") : QStringLiteral("GlyphDisabled.Data");
}

QRgb KeyPictures::ground(State state) {
  return state == State::Enabled ? qRgb(128, 128, 128) : qRgb(204, 204, 204);
}

QImage KeyPictures::draw(const QString& key, State state) {
  void (*drawing)(QPainter&) = nullptr;
  if (key == "sbtSair")
    drawing = drawExit;
  else if (key == "sbtVoltar")
    drawing = drawBack;
  else if (key == "sbtAvancar")
    drawing = drawForward;
  else if (key == "sbtBackSpace")
    drawing = drawBackspace;
  else if (key == "sbtLimpar")
    drawing = drawEraser;
  else
    throw Exception(AnsiString::FromUnicode("no picture for key '" + key + "'"));

  QImage image(Size, Size, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, so the ground must be filled before anything is drawn.
  image.fill(ground(state));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(whitePen());
  p.setBrush(Qt::NoBrush);
  drawing(p);
  // The painter must let go of the image before it is returned.
  p.end();
  return image;
}

QByteArray KeyPictures::glyphData(const QString& key, State state) {
  const QByteArray bmp = BmpFile::encode32(draw(key, state));
  // A 34 x 34 picture makes a 4678-byte file, so the prefix is 46 12 00 00 in hex and the result
  // has 4682 bytes.
  char size[4];
  qToLittleEndian(quint32(bmp.size()), size);
  return QByteArray(size, 4) + bmp;
}
