/*
 * Builds the capture form on a dialog out of hand-painted widgets. AddDrawnQtControls walks the
 * kControls table and makes a Panel, a QLabel or a Key for each entry, all children of the dialog,
 * which deletes them. Panel and Key keep references into that table and read their colours from it
 * at paint time, so the table must outlive the dialog. Key decodes its pictures when constructed,
 * so painting only lays out and draws. WarmImageReader stands apart and touches no widget.
 */
#include "DrawnQtForm.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <optional>

#include "FontWarmup.h"
#include "FormGeometry.h"

namespace bench {
namespace {

// Table colours have nothing in the top byte, so full alpha is put there: 0xFF8000 becomes
// 0xFFFF8000.
QColor Rgb(unsigned rgb) {
  return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// A key picture with its lower-left pixel's colour made transparent, as the
// form shows its pictures on the key's fill.
QImage Picture(const unsigned char* bytes, unsigned size) {
  QImage image;
  // A missing or undecodable picture comes back as a null image, which paintEvent and Place test
  // for with isNull().
  if (!bytes || !image.loadFromData(bytes, static_cast<int>(size), "BMP")) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb ground = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The match is by colour alone, so pixels of the ground colour inside the drawing turn
    // transparent too.
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == ground) line[x] = 0;
  }
  return image;
}

class Panel : public QWidget {
 public:
  Panel(const ControlGeometry& geometry, QWidget* parent) : QWidget(parent), geometry_(geometry) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Rgb(geometry_.fill));
    const int w = geometry_.penWidth;
    if (w <= 0) return;
    p.setPen(QPen(Rgb(geometry_.penColor), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen straddles its path, so the rectangle is drawn in by half the width: a pen of 4 on a
    // path 2 pixels in covers pixels 0 to 4, and none of it is clipped at the widget's edge.
    p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
  }

 private:
  const ControlGeometry& geometry_;
};

// The picture as decoded; its ground is the key's fill already.
QImage OpaquePicture(const unsigned char* bytes, unsigned size) {
  QImage image;
  if (!bytes || !image.loadFromData(bytes, static_cast<int>(size), "BMP")) return {};
  return image;
}

// QAbstractButton supplies the pressed, checked and enabled states but paints nothing itself, so
// paintEvent draws the whole key.
class Key : public QAbstractButton {
 public:
  Key(const ControlGeometry& geometry, DrawnLook look, QWidget* parent)
      : QAbstractButton(parent),
        geometry_(geometry),
        look_(look),
        picture_(look == DrawnLook::Lean ? OpaquePicture(geometry.picture, geometry.pictureSize)
                                         : Picture(geometry.picture, geometry.pictureSize)),
        offPicture_(look == DrawnLook::Lean ? OpaquePicture(geometry.offPicture, geometry.offPictureSize)
                                            : Picture(geometry.offPicture, geometry.offPictureSize)) {
    setText(QString::fromUtf8(geometry.caption));
    setEnabled(geometry.enabled);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = isDown() || isChecked();
    p.setPen(Qt::NoPen);
    // Disabled wins over down, here and in the ink below.
    const unsigned fill = !isEnabled() ? geometry_.offFill : down ? geometry_.downFill : geometry_.fill;
    // Planted inverts the fill, and the mask drops the top byte the inversion sets: 0x00FF10
    // becomes 0xFF00EF.
    p.setBrush(Rgb(look_ == DrawnLook::Planted ? ~fill & 0xFFFFFFu : fill));
    const qreal radius = std::min(width(), height()) / 8.0;
    p.drawRoundedRect(QRectF(rect()), radius, radius);

    // A disabled key without a picture of its own for that state keeps the ordinary one.
    const QImage& picture = !isEnabled() && !offPicture_.isNull() ? offPicture_ : picture_;
    // The stored place also fixes the size, font and enabled state seen at the first paint, so
    // these must be set before the key is shown.
    if (look_ == DrawnLook::Lean) {
      // Worked out on the first paint alone: the caption and the pictures never change.
      if (!placed_) placed_ = Place(picture);
      if (!picture.isNull()) p.drawImage(placed_->at, picture);
      if (!text().isEmpty()) {
        p.setPen(Rgb(!isEnabled() ? geometry_.offInk : down ? geometry_.downInk : geometry_.ink));
        p.drawText(placed_->textAt, text());
      }
      return;
    }
    const Placement placed = Place(picture);
    if (!picture.isNull()) p.drawImage(placed.at, picture);
    if (placed.hasText) {
      p.setPen(Rgb(!isEnabled() ? geometry_.offInk : down ? geometry_.downInk : geometry_.ink));
      p.drawText(placed.textAt, text());
    }
  }

 private:
  struct Placement {
    QPointF at, textAt;  // the picture's corner, the caption's baseline, on whole pixels
    bool hasText = false;
  };
  // Where the picture and the caption go: centred together, the picture
  // above the caption or before it.
  Placement Place(const QImage& picture) const {
    const QFontMetricsF metrics(font());
    const QSizeF t = text().isEmpty() ? QSizeF(0, 0) : QSizeF(metrics.horizontalAdvance(text()), metrics.height());
    const QSizeF g = picture.isNull() ? QSizeF(0, 0) : QSizeF(picture.size());
    // The gap counts only between two things; with a picture or a caption alone, that one is
    // centred by itself.
    const qreal gap = g.isEmpty() || t.isEmpty() ? 0 : geometry_.spacing;
    QPointF at, textAt;
    if (geometry_.glyphTop) {
      // In a key 60 high, a picture of 24, a gap of 4 and a caption of 16 make 44, so the picture
      // starts at 8 and the caption's top is at 36.
      const qreal y = (height() - (g.height() + gap + t.height())) / 2;
      at = {(width() - g.width()) / 2, y};
      textAt = {(width() - t.width()) / 2, y + g.height() + gap};
    } else {
      const qreal x = (width() - (g.width() + gap + t.width())) / 2;
      at = {x, (height() - g.height()) / 2};
      textAt = {x + g.width() + gap, (height() - t.height()) / 2};
    }
    // The layout works with the caption's top, while drawText wants its baseline, hence the added
    // ascent.
    return {QPointF(qRound(at.x()), qRound(at.y())), QPointF(qRound(textAt.x()), qRound(textAt.y()) + metrics.ascent()),
            !t.isEmpty()};
  }

  const ControlGeometry& geometry_;
  const DrawnLook look_;
  const QImage picture_, offPicture_;
  std::optional<Placement> placed_;
};

}  // namespace

// Children stack in table order, later ones on top, so a shape must come before the controls that
// stand on it. The result is null if no label has the entry line's name.
QLabel* AddDrawnQtControls(QDialog& dialog, DrawnLook look) {
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog.setFixedSize(kFormWidth, kFormHeight);
  QLabel* entry = nullptr;
  for (const ControlGeometry& c : kControls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case Kind::Shape: w = new Panel(c, &dialog); break;
      case Kind::Label: {
        auto* label = new QLabel(QString::fromUtf8(c.caption), &dialog);
        if (std::strcmp(c.name, "lblClienteRuvo") == 0) {
          label->clear();
          entry = label;
        }
        label->setAlignment(Qt::AlignTop | (c.alignRight ? Qt::AlignRight : Qt::AlignLeft));
        label->setWordWrap(c.wordWrap);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Rgb(c.ink));
        label->setPalette(palette);
        w = label;
        break;
      }
      case Kind::Button: w = new Key(c, look, &dialog); break;
    }
    w->setFont(PlainQtFont(c.fontName, c.fontPixels, c.bold));
    // With no child taking the focus, key presses go to the dialog itself.
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(c.left, c.top, c.width, c.height);
    // A one-line label sizes itself to its text, from its aligned edge.
    if (c.kind == Kind::Label && !c.wordWrap) {
      // The size hint depends on the font, so it is read after setFont. A right-aligned label at
      // 100, 200 wide, whose text needs 80, moves to 220 and still ends at 300.
      const QSize fit = w->sizeHint();
      w->setGeometry(c.alignRight ? c.left + c.width - fit.width() : c.left, c.top, fit.width(), fit.height());
    }
  }
  return entry;
}

// The decoded image is dropped, since only the reader's set-up matters; one picture is enough, so
// the loop ends at the first.
void WarmImageReader() {
  for (const ControlGeometry& c : kControls)
    if (c.picture) {
      QImage image;
      image.loadFromData(c.picture, static_cast<int>(c.pictureSize), "BMP");
      return;
    }
}

}  // namespace bench
