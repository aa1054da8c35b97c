/*
 * Draws a button made of a shape, a picture and a caption, and turns a left press and release into
 * a click. Setters and the change signals of brush, pen and bitmaps refresh cached colours or
 * images, mark the layout stale where positions depend on them, and request a repaint. Painting
 * then passes through two caches: EnsureLayout recomputes positions only when needed, and Paint
 * redraws the face image only when its key differs. The mouse handlers share `down_`, which
 * selects the pressed colours and decides whether a release counts as a click.
 */
#include "host/TBlendedBitBtn.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "vcl/ClassRegistry.h"
#include "vcl/ShapeFigure.h"

namespace {
// A namespace-scope object, so its constructor runs during static initialisation without an
// explicit call.
TComponentClassRegistration<TBlendedBitBtn> registration;

// The picture with its lower-left pixel's colour made transparent.
QImage BlendedPicture(const TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  // This format stores each pixel as one 32-bit QRgb, which the cast of the scan line below
  // depends on.
  QImage image = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
  // Copied before the loop, since the loop clears this very pixel too. Every pixel of exactly this
  // colour turns transparent, including those inside the picture.
  const QRgb ground = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == ground) line[x] = 0;
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TBlendedBitBtn::TBlendedBitBtn(TComponent* owner) : TControl(owner) {
  resize(75, 25);
  // The handlers connected below run only on later changes, so the initial colours have to be read
  // here.
  fill_ = ColorToQColor(brush_.Color());
  downFill_ = ColorToQColor(downColor_);
  downText_ = ColorToQColor(downFontColor_);
  disabledFill_ = ColorToQColor(disabledColor_);
  disabledText_ = ColorToQColor(disabledFontColor_);
  // Keeps a caption holding markup characters such as '<' from being interpreted as rich text.
  staticCaption_.setTextFormat(Qt::PlainText);
  connect(&brush_, &TBrush::Changed, this, [this] {
    fill_ = ColorToQColor(brush_.Color());
    update();
  });
  penColor_ = ColorToQColor(pen_.Color());
  connect(&pen_, &TPen::Changed, this, [this] {
    penColor_ = ColorToQColor(pen_.Color());
    update();
  });
  // A new picture can have another size, which moves both picture and caption, so the layout is
  // dropped along with the cached image.
  connect(&glyph_, &TBitmap::Changed, this, [this] {
    glyphImage_ = BlendedPicture(glyph_);
    layoutValid_ = false;
    update();
  });
  connect(&glyphDisabled_, &TBitmap::Changed, this, [this] {
    glyphDisabledImage_ = BlendedPicture(glyphDisabled_);
    layoutValid_ = false;
    update();
  });
}

void TBlendedBitBtn::SetShape(Vcl::TShapeType shape) {
  shape_ = shape;
  update();
}

void TBlendedBitBtn::SetDownColor(TColor color) {
  downColor_ = color;
  downFill_ = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetDownFontColor(TColor color) {
  downFontColor_ = color;
  downText_ = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetDisabledColor(TColor color) {
  disabledColor_ = color;
  disabledFill_ = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetDisabledFontColor(TColor color) {
  disabledFontColor_ = color;
  disabledText_ = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetSpacing(int spacing) {
  spacing_ = spacing;
  layoutValid_ = false;
  update();
}

void TBlendedBitBtn::SetLayout(Vcl::TButtonLayout layout) {
  layout_ = layout;
  layoutValid_ = false;
  update();
}

// The cached text is replaced and the layout dropped before the base class is told, so the repaint
// it schedules finds them up to date.
void TBlendedBitBtn::SetCaption(const AnsiString& caption) {
  if (caption == Caption()) return;
  captionText_ = caption.ToUnicode();
  staticCaption_.setText(captionText_);
  layoutValid_ = false;
  TControl::SetCaption(caption);  // schedules the repaint
}

// Disabling during a press forgets the press. The release that follows is then no click, even if
// the button has been enabled again by that time.
void TBlendedBitBtn::EnabledChanged() {
  if (!Enabled()) down_ = false;
  update();
}

void TBlendedBitBtn::FontChanged() {
  layoutValid_ = false;
  update();
}

// A press cannot outlive hiding: the button comes back in its released look, and a late release
// does not click.
void TBlendedBitBtn::hideEvent(QHideEvent*) {
  down_ = false;
}

void TBlendedBitBtn::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  update();
}

// Widens the button's rectangle on all four sides, so a finger may drift slightly. At the initial
// 75 by 25 size, x may run from -DriftTolerance to 75 + DriftTolerance.
bool TBlendedBitBtn::WithinReach(const QPointF& pos) const {
  return QRectF(rect()).adjusted(-DriftTolerance, -DriftTolerance, DriftTolerance, DriftTolerance).contains(pos);
}

void TBlendedBitBtn::MouseDown(QMouseEvent* e) {
  // Accepted whatever the button or state, so nothing beneath the key reacts.
  e->accept();
  if (e->button() == Qt::LeftButton && Enabled()) SetDown(true);
}

void TBlendedBitBtn::MouseMove(QMouseEvent* e) {
  e->accept();
  // Once the finger has slid off, the tap is cancelled for good.
  if (down_ && !WithinReach(e->position())) SetDown(false);
}

void TBlendedBitBtn::MouseUp(QMouseEvent* e) {
  e->accept();
  // Releasing another button leaves a left press in progress untouched.
  if (e->button() != Qt::LeftButton) return;
  // Must be worked out before SetDown(false), which clears the `down_` it reads.
  const bool tap = down_ && Enabled() && WithinReach(e->position());
  // Released before the handler runs: a handler that aborts or raises must
  // not leave the key drawn down.
  SetDown(false);
  if (tap) Click();
}

// Converts the font colour only when it differs from the last one seen. The reference points to a
// member, so a later call can change the value behind it.
const QColor& TBlendedBitBtn::FontColor() {
  const TColor color = EffectiveFont().Color();
  if (color != fontColorKey_) {
    fontColorKey_ = color;
    fontText_ = ColorToQColor(color);
  }
  return fontText_;
}

// The flag covers changes made through the setters and bitmap signals: caption, spacing,
// arrangement and pictures. Size and font are compared on each call, so the cached layout also
// follows changes that did not clear the flag.
void TBlendedBitBtn::EnsureLayout(const QFont& font) {
  if (layoutValid_ && layoutSize_ == size() && layoutFont_ == font) return;
  layoutValid_ = true;
  layoutSize_ = size();
  layoutFont_ = font;
  staticCaption_.prepare(QTransform(), font);

  QSizeF text(0, 0);  // QSizeF() would be -1 x -1
  if (!captionText_.isEmpty()) {
    const QFontMetricsF metrics(font);
    text = QSizeF(metrics.horizontalAdvance(captionText_), metrics.height());
  }
  const qreal w = width(), h = height();
  // Picture and caption form one group, centred; the spacing only separates two things.
  auto place = [&](const QImage& glyph, QPointF& glyphPos, bool placeText) {
    const QSizeF g = glyph.isNull() ? QSizeF(0, 0) : QSizeF(glyph.size());
    const qreal gap = (g.isEmpty() || text.isEmpty()) ? 0 : spacing_;
    QPointF t;
    switch (layout_) {
      case Vcl::blGlyphLeft:
      case Vcl::blGlyphRight: {
        // With a width of 75, a picture 16 wide, a gap of 4 and a caption 30 wide, the group takes
        // 50 and starts at 12.5. Picture first puts them at 12.5 and 32.5, rounded to 13 and 33. A
        // group wider than the button gets a negative start and overhangs both sides equally.
        const qreal x = (w - (g.width() + gap + text.width())) / 2;
        const bool glyphFirst = layout_ == Vcl::blGlyphLeft;
        glyphPos = QPointF(glyphFirst ? x : x + text.width() + gap, (h - g.height()) / 2);
        t = QPointF(glyphFirst ? x + g.width() + gap : x, (h - text.height()) / 2);
        break;
      }
      case Vcl::blGlyphTop:
      case Vcl::blGlyphBottom: {
        const qreal y = (h - (g.height() + gap + text.height())) / 2;
        const bool glyphFirst = layout_ == Vcl::blGlyphTop;
        glyphPos = QPointF((w - g.width()) / 2, glyphFirst ? y : y + text.height() + gap);
        t = QPointF((w - text.width()) / 2, glyphFirst ? y + g.height() + gap : y);
        break;
      }
    }
    // Whole coordinates keep the picture from being drawn between pixels and blurred at a ratio of
    // 1.
    glyphPos = QPointF(std::round(glyphPos.x()), std::round(glyphPos.y()));
    if (placeText) textPos_ = QPointF(std::round(t.x()), std::round(t.y()));
  };
  // The caption's place comes from the normal picture alone. The second call positions only the
  // disabled picture, so the caption stays put when the enabled state changes, even if the two
  // pictures differ in size.
  place(glyphImage_, glyphPos_, true);
  place(glyphDisabledImage_, glyphDisabledPos_, false);
}

void TBlendedBitBtn::Paint(QPainter& painter) {
  const bool enabled = Enabled();
  // Disabled takes precedence over pressed, here and for the ink.
  const QColor& fill = !enabled ? disabledFill_ : down_ ? downFill_ : fill_;
  const QColor& ink = !enabled ? disabledText_ : down_ ? downText_ : FontColor();
  const QFont& font = EffectiveFont().ToQFont();
  // Has to come before the key is built, because the key includes the positions computed here.
  EnsureLayout(font);

  const qreal ratio = devicePixelRatioF();
  // The pictures are represented by their cacheKey numbers, so comparing keys never compares
  // pixels.
  FaceKey key{size(),
              ratio,
              fill.rgba(),
              ink.rgba(),
              penColor_.rgba(),
              shape_,
              pen_.Style(),
              pen_.Width(),
              brush_.Style(),
              enabled,
              glyphImage_.cacheKey(),
              glyphDisabledImage_.cacheKey(),
              captionText_,
              font,
              textPos_,
              enabled ? glyphPos_ : glyphDisabledPos_};
  if (!(key == faceKey_) || face_.isNull()) {
    face_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // The image holds physical pixels, 150 by 50 for a 75 by 25 button at ratio 2, while this
    // setting lets PaintFace keep working in logical coordinates.
    face_.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents. Filling it with transparency lets whatever lies behind
    // show around the shape.
    face_.fill(Qt::transparent);
    // Ends with this block, so painting on the image is finished before the image itself is drawn.
    QPainter facePainter(&face_);
    PaintFace(facePainter, fill, ink, font);
    faceKey_ = std::move(key);
  }
  painter.drawImage(QPointF(0, 0), face_);
}

void TBlendedBitBtn::PaintFace(QPainter& painter, const QColor& fill, const QColor& ink, const QFont& font) {
  const bool enabled = Enabled();

  DrawShapeFigure(painter, shape_, rect(), brush_.Style() == Vcl::bsClear ? QBrush(Qt::NoBrush) : QBrush(fill),
                  penColor_, pen_.Style(), pen_.Width());

  // A disabled button without a disabled picture falls back to the normal one at its own position.
  if (!enabled && !glyphDisabledImage_.isNull())
    painter.drawImage(glyphDisabledPos_, glyphDisabledImage_);
  else if (!glyphImage_.isNull())
    painter.drawImage(glyphPos_, glyphImage_);
  if (!captionText_.isEmpty()) {
    painter.setFont(font);
    painter.setPen(ink);
    // drawStaticText takes the top-left corner and not the baseline, matching how EnsureLayout
    // computes `textPos_`.
    painter.drawStaticText(textPos_, staticCaption_);
  }
}
