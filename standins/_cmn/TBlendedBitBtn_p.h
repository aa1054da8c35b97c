#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStaticText>
#include <QString>

#include "vcl/Graphics.h"
#include "vcl/TBitmap.h"
#include "vcl/TBrush.h"
#include "vcl/TPen.h"
#include "vcl/VclEnums.h"

// The state of a TBlendedBitBtn: its properties, and what painting derives
// from them. Painting is on the keystroke path, so everything derived from the
// properties is resolved when they change, not on each paint.
class TBlendedBitBtnPrivate {
 public:
  // What the key's face depends on. Showing the form repaints every key, so
  // each keeps its last face and redraws it only when one of these changed.
  struct FaceKey {
    QSize size;
    qreal ratio = 0;
    QRgb fill = 0, ink = 0, pen = 0;
    int shape = -1, penStyle = -1, penWidth = -1, brushStyle = -1;
    bool enabled = false;
    qint64 glyph = 0, glyphDisabled = 0;
    QString caption;
    QFont font;
    QPointF textPos, glyphPos;
    bool operator==(const FaceKey&) const = default;
  };

  TBlendedBitBtnPrivate();

  // The ink for the font's colour, converted again only when that colour changed.
  const QColor& FontColor(TColor color);
  // Places picture and caption for a key of `size` written in `font`.
  void EnsureLayout(const QSize& size, const QFont& font);
  void PaintFace(QPainter& painter, const QRect& rect, bool enabled, const QColor& fill, const QColor& ink,
                 const QFont& font) const;

  TBrush brush;
  TPen pen;
  TBitmap glyph;
  TBitmap glyphDisabled;
  Vcl::TShapeType shape = Vcl::stRectangle;
  TColor downColor = clSilver;
  TColor downFontColor = clBlack;
  TColor disabledColor = clBtnFace;
  TColor disabledFontColor = clGray;
  int spacing = 4;
  Vcl::TButtonLayout layout = Vcl::blGlyphLeft;
  bool down = false;
  bool checkable = false;
  bool checked = false;

  QColor fill;
  QColor penColor;
  QColor downFill;
  QColor downText;
  QColor disabledFill;
  QColor disabledText;
  TColor fontColorKey = clNone;
  QColor fontText;
  QImage glyphImage;
  QImage glyphDisabledImage;
  QString captionText;
  QStaticText staticCaption;
  bool layoutValid = false;
  QSize layoutSize;
  QFont layoutFont;
  QPointF textPos;
  QPointF glyphPos;
  QPointF glyphDisabledPos;
  FaceKey faceKey;
  QImage face;
};
