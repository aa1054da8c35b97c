#include "host/TBlendedBitBtn.h"

#include "TBlendedBitBtn_p.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "vcl/ClassRegistry.h"
#include "vcl/ShapeFigure.h"

namespace {
TComponentClassRegistration<TBlendedBitBtn> keyClassRegistration;

// The picture with its lower-left pixel's colour made transparent.
QImage BlendedPicture(const TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  // An opaque picture (a BMP's always is) premultiplied is the same pixels:
  // one conversion instead of two.
  const bool opaque = bitmap.Image().format() == QImage::Format_RGB32;
  QImage image = bitmap.Image().convertToFormat(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
  const int width = image.width();
  const int height = image.height();
  const QRgb ground = reinterpret_cast<const QRgb*>(image.constScanLine(height - 1))[0];
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      if (line[x] == ground) line[x] = 0;
  }
  if (opaque) return image;
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A key's figure (its filled and outlined shape), drawn once per look and
// shared: most keys of a keyboard have one size and colour, and the
// antialiased figure costs more to draw than to copy. Copying it over the
// ground gives the very pixels drawing it there gives.
struct FigureLook {
  QSize size;
  qreal ratio;
  int shape, brushStyle, penStyle, penWidth;
  QRgb fill, pen;
  bool operator==(const FigureLook&) const = default;
};

const QImage& Figure(const FigureLook& look) {
  // A handful of looks in practice; a bound keeps an odd host's many sizes
  // from growing it without end.
  static std::vector<std::pair<FigureLook, QImage>> figures;
  for (const auto& [key, image] : figures)
    if (key == look) return image;
  if (figures.size() >= 64) figures.clear();
  QImage image(look.size * look.ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(look.ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawShapeFigure(painter, static_cast<Vcl::TShapeType>(look.shape), QRect(QPoint(0, 0), look.size),
                  look.brushStyle == Vcl::bsClear ? QBrush(Qt::NoBrush) : QBrush(QColor::fromRgba(look.fill)),
                  QColor::fromRgba(look.pen), static_cast<Vcl::TPenStyle>(look.penStyle), look.penWidth);
  painter.end();
  figures.emplace_back(look, std::move(image));
  return figures.back().second;
}

}  // namespace

// The colours are resolved from the property defaults, which works because the class declares the
// properties ahead of the colours derived from them.
TBlendedBitBtnPrivate::TBlendedBitBtnPrivate()
    : fill(ColorToQColor(brush.Color())),
      penColor(ColorToQColor(pen.Color())),
      downFill(ColorToQColor(downColor)),
      downText(ColorToQColor(downFontColor)),
      disabledFill(ColorToQColor(disabledColor)),
      disabledText(ColorToQColor(disabledFontColor)) {
  // Otherwise Qt would guess the format, and a caption that looks like markup would be drawn as
  // rich text.
  staticCaption.setTextFormat(Qt::PlainText);
}

TBlendedBitBtn::TBlendedBitBtn(TComponent* owner) : TControl(owner), d(std::make_unique<TBlendedBitBtnPrivate>()) {
  resize(75, 25);
  // A new colour moves nothing, so the layout stays valid here and for the pen; a new picture may
  // differ in size, so the glyph handlers below discard it.
  connect(&d->brush, &TBrush::Changed, this, [this] {
    d->fill = ColorToQColor(d->brush.Color());
    update();
  });
  connect(&d->pen, &TPen::Changed, this, [this] {
    d->penColor = ColorToQColor(d->pen.Color());
    update();
  });
  connect(&d->glyph, &TBitmap::Changed, this, [this] {
    d->glyphImage = BlendedPicture(d->glyph);
    d->layoutValid = false;
    update();
  });
  connect(&d->glyphDisabled, &TBitmap::Changed, this, [this] {
    d->glyphDisabledImage = BlendedPicture(d->glyphDisabled);
    d->layoutValid = false;
    update();
  });
}

TBlendedBitBtn::~TBlendedBitBtn() = default;

// The key keeps ownership. Edits made through this pointer come back through the Changed
// connection, as they do for the pen and both glyphs.
TBrush* TBlendedBitBtn::Brush() {
  return &d->brush;
}
TPen* TBlendedBitBtn::Pen() {
  return &d->pen;
}
Vcl::TShapeType TBlendedBitBtn::Shape() const {
  return d->shape;
}
TColor TBlendedBitBtn::DownColor() const {
  return d->downColor;
}
TColor TBlendedBitBtn::DownFontColor() const {
  return d->downFontColor;
}
TColor TBlendedBitBtn::DisabledColor() const {
  return d->disabledColor;
}
TColor TBlendedBitBtn::DisabledFontColor() const {
  return d->disabledFontColor;
}
TBitmap* TBlendedBitBtn::Glyph() {
  return &d->glyph;
}
TBitmap* TBlendedBitBtn::GlyphDisabled() {
  return &d->glyphDisabled;
}
int TBlendedBitBtn::Spacing() const {
  return d->spacing;
}
Vcl::TButtonLayout TBlendedBitBtn::Layout() const {
  return d->layout;
}
// Tells only whether the key is held; a checked key that nobody presses is drawn down but answers
// false.
bool TBlendedBitBtn::Down() const {
  return d->down;
}
bool TBlendedBitBtn::Checkable() const {
  return d->checkable;
}
bool TBlendedBitBtn::Checked() const {
  return d->checked;
}

// The flag is cleared first, and a key that can no longer be checked must not stay on.
void TBlendedBitBtn::SetCheckable(bool checkable) {
  d->checkable = checkable;
  if (!checkable) SetChecked(false);
}

void TBlendedBitBtn::SetChecked(bool checked) {
  // Asking a key that is not checkable to turn on counts as turning it off.
  checked = checked && d->checkable;
  if (checked == d->checked) return;
  d->checked = checked;
  update();
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    // Here the bit says which state changed, not its new value, so it is set when unchecking as
    // well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void TBlendedBitBtn::SetShape(Vcl::TShapeType shape) {
  d->shape = shape;
  update();
}

// The TColor is kept for the getter and the QColor for painting, so this and the other colour
// setters must update both together.
void TBlendedBitBtn::SetDownColor(TColor color) {
  d->downColor = color;
  d->downFill = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetDownFontColor(TColor color) {
  d->downFontColor = color;
  d->downText = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetDisabledColor(TColor color) {
  d->disabledColor = color;
  d->disabledFill = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetDisabledFontColor(TColor color) {
  d->disabledFontColor = color;
  d->disabledText = ColorToQColor(color);
  update();
}

void TBlendedBitBtn::SetSpacing(int spacing) {
  d->spacing = spacing;
  d->layoutValid = false;
  update();
}

void TBlendedBitBtn::SetLayout(Vcl::TButtonLayout layout) {
  d->layout = layout;
  d->layoutValid = false;
  update();
}

void TBlendedBitBtn::SetCaption(const AnsiString& caption) {
  if (caption == Caption()) return;
  // Laid out again at the next paint, and only if the caption then differs
  // from the one laid out: a reset relabels the letter keys twice (Shift,
  // then Caps Lock) and usually ends on the captions they already showed.
  d->captionText = caption.ToUnicode();
  TControl::SetCaption(caption);  // schedules the repaint
}

void TBlendedBitBtn::EnabledChanged() {
  // A key disabled while held loses its press, so the release that follows does not click, even if
  // the key is enabled again by then.
  if (!Enabled()) d->down = false;
  update();
}

void TBlendedBitBtn::FontChanged() {
  d->layoutValid = false;
  update();
}

// The release may never reach a hidden key, which would otherwise still look held when shown
// again.
void TBlendedBitBtn::hideEvent(QHideEvent*) {
  d->down = false;
}

void TBlendedBitBtn::SetDown(bool down) {
  if (down == d->down) return;
  d->down = down;
  update();
}

// The bounds grow by DriftTolerance on each side, so a finger that drifts slightly past the edge
// still counts as on the key.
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
  if (d->down && !WithinReach(e->position())) SetDown(false);
}

void TBlendedBitBtn::MouseUp(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  // Decided before SetDown clears the flag that it reads.
  const bool tap = d->down && Enabled() && WithinReach(e->position());
  // Released before the handler runs: a handler that aborts or raises must
  // not leave the key drawn down.
  SetDown(false);
  // Comes last, with the key's own state already settled, since the handler may run anything.
  if (tap) Click();
}

const QColor& TBlendedBitBtnPrivate::FontColor(TColor color) {
  if (color != fontColorKey) {
    fontColorKey = color;
    fontText = ColorToQColor(color);
  }
  return fontText;
}

// Size, font and caption are compared here; changes to spacing, layout side or pictures are not,
// so their setters must clear layoutValid.
void TBlendedBitBtnPrivate::EnsureLayout(const QSize& size, const QFont& font) {
  // staticCaption holds the caption last laid out.
  if (layoutValid && layoutSize == size && layoutFont == font && staticCaption.text() == captionText) return;
  layoutValid = true;
  layoutSize = size;
  layoutFont = font;
  if (staticCaption.text() != captionText) staticCaption.setText(captionText);

  QSizeF text(0, 0);  // QSizeF() would be -1 x -1
  // A key without a caption shows no text, so its font is never loaded.
  if (!captionText.isEmpty()) {
    staticCaption.prepare(QTransform(), font);
    const QFontMetricsF metrics(font);
    text = QSizeF(metrics.horizontalAdvance(captionText), metrics.height());
  }
  const qreal w = size.width(), h = size.height();
  // Picture and caption form one group, centred; the spacing only separates two things.
  auto place = [&](const QImage& picture, QPointF& picturePos, bool placeText) {
    const QSizeF g = picture.isNull() ? QSizeF(0, 0) : QSizeF(picture.size());
    const qreal gap = (g.isEmpty() || text.isEmpty()) ? 0 : spacing;
    QPointF t;
    switch (layout) {
      case Vcl::blGlyphLeft:
      case Vcl::blGlyphRight: {
        // On a 75 x 25 key with a 16 x 16 picture, spacing 4 and text 30 x 13, x is (75 - 50) / 2
        // = 12.5. The picture goes to (12.5, 4.5) and the text to (32.5, 6), rounded to (13, 5)
        // and (33, 6).
        const qreal x = (w - (g.width() + gap + text.width())) / 2;
        const bool glyphFirst = layout == Vcl::blGlyphLeft;
        picturePos = QPointF(glyphFirst ? x : x + text.width() + gap, (h - g.height()) / 2);
        t = QPointF(glyphFirst ? x + g.width() + gap : x, (h - text.height()) / 2);
        break;
      }
      case Vcl::blGlyphTop:
      case Vcl::blGlyphBottom: {
        const qreal y = (h - (g.height() + gap + text.height())) / 2;
        const bool glyphFirst = layout == Vcl::blGlyphTop;
        picturePos = QPointF((w - g.width()) / 2, glyphFirst ? y : y + text.height() + gap);
        t = QPointF((w - text.width()) / 2, glyphFirst ? y + g.height() + gap : y);
        break;
      }
    }
    // Whole coordinates keep the picture's pixels from being smeared across two.
    picturePos = QPointF(std::round(picturePos.x()), std::round(picturePos.y()));
    if (placeText) textPos = QPointF(std::round(t.x()), std::round(t.y()));
  };
  place(glyphImage, glyphPos, true);
  // The caption keeps the place found with the normal picture, so it does not shift when the key
  // is disabled.
  place(glyphDisabledImage, glyphDisabledPos, false);
}

void TBlendedBitBtn::Paint(QPainter& painter) {
  const bool enabled = Enabled();
  const bool down = d->down || d->checked;
  const QColor& fill = !enabled ? d->disabledFill : down ? d->downFill : d->fill;
  const QColor& ink = !enabled ? d->disabledText : down ? d->downText : d->FontColor(EffectiveFont().Color());
  const QFont& font = EffectiveFont().ToQFont();
  d->EnsureLayout(size(), font);

  const qreal ratio = devicePixelRatioF();
  TBlendedBitBtnPrivate::FaceKey key{size(),
                                     ratio,
                                     fill.rgba(),
                                     ink.rgba(),
                                     d->penColor.rgba(),
                                     d->shape,
                                     d->pen.Style(),
                                     d->pen.Width(),
                                     d->brush.Style(),
                                     enabled,
                                     d->glyphImage.cacheKey(),
                                     d->glyphDisabledImage.cacheKey(),
                                     d->captionText,
                                     font,
                                     d->textPos,
                                     enabled ? d->glyphPos : d->glyphDisabledPos};
  if (!(key == d->faceKey) || d->face.isNull()) {
    // The first paint draws straight onto the window: the kept face (an
    // image, its painter and a copy) pays off only from the next show on,
    // and the first capture need not wait for it. The pixels are the same.
    // A key never painted still has the empty key; after the first paint
    // it has the key but no face, so the next paint makes the face.
    if (d->face.isNull() && d->faceKey == TBlendedBitBtnPrivate::FaceKey{}) {
      d->PaintFace(painter, rect(), enabled, fill, ink, font);
      d->faceKey = std::move(key);
      return;
    }
    d->face = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    d->face.setDevicePixelRatio(ratio);
    d->face.fill(Qt::transparent);
    QPainter facePainter(&d->face);
    d->PaintFace(facePainter, rect(), enabled, fill, ink, font);
    d->faceKey = std::move(key);
  }
  painter.drawImage(QPointF(0, 0), d->face);
  // Only a key given a focus policy (a dialog's) ever holds the focus.
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), 6, 6);
  }
}

void TBlendedBitBtnPrivate::PaintFace(QPainter& painter, const QRect& rect, bool enabled, const QColor& fillColor,
                                      const QColor& ink, const QFont& font) const {
  const FigureLook look{rect.size(),
                        painter.device()->devicePixelRatioF(),
                        shape,
                        brush.Style(),
                        pen.Style(),
                        pen.Width(),
                        fillColor.rgba(),
                        penColor.rgba()};
  painter.drawImage(rect.topLeft(), Figure(look));

  if (!enabled && !glyphDisabledImage.isNull())
    painter.drawImage(glyphDisabledPos, glyphDisabledImage);
  else if (!glyphImage.isNull())
    painter.drawImage(glyphPos, glyphImage);
  if (!captionText.isEmpty()) {
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawStaticText(textPos, staticCaption);
  }
}
