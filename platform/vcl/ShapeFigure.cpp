/*
 * Draws a shape with QPainter by shrinking the bounds to make room for the pen, squaring them
 * where the shape needs it, then setting brush and pen. The painter's render hint, brush and pen
 * are left changed afterwards.
 */
#include "vcl/ShapeFigure.h"

#include <algorithm>

Qt::PenStyle ToQtPenStyle(Vcl::TPenStyle style) {
  switch (style) {
    case Vcl::psDash: return Qt::DashLine;
    case Vcl::psDot: return Qt::DotLine;
    case Vcl::psDashDot: return Qt::DashDotLine;
    case Vcl::psDashDotDot: return Qt::DashDotDotLine;
    case Vcl::psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

void DrawShapeFigure(QPainter& painter, Vcl::TShapeType shape, const QRect& bounds, const QBrush& fill,
                     const QColor& penColor, Vcl::TPenStyle penStyle, int penWidth) {
  const bool outline = penStyle != Vcl::psClear && penWidth > 0;
  const qreal pw = outline ? penWidth : 0;
  // Qt centres a stroke on its path, so half the pen width comes off each side. Bounds of 100 by
  // 60 with a pen of 4 give a 96 by 56 rectangle at (2, 2).
  QRectF r = QRectF(bounds).adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2);
  if (shape == Vcl::stSquare || shape == Vcl::stRoundSquare || shape == Vcl::stCircle) {
    const qreal side = std::min(r.width(), r.height());
    // Continuing that example, the side is 56 and the square starts at (22, 2).
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  painter.setRenderHint(QPainter::Antialiasing, shape != Vcl::stRectangle && shape != Vcl::stSquare);
  painter.setBrush(fill);
  if (outline)
    painter.setPen(QPen(penColor, pw, ToQtPenStyle(penStyle), Qt::SquareCap, Qt::MiterJoin));
  else
    painter.setPen(Qt::NoPen);
  switch (shape) {
    case Vcl::stEllipse:
    case Vcl::stCircle: painter.drawEllipse(r); break;
    case Vcl::stRoundRect:
    case Vcl::stRoundSquare: {
      // Taken from the shrunken rectangle: 96 by 56 gives a radius of 7.
      const qreal radius = std::min(r.width(), r.height()) / 8;
      painter.drawRoundedRect(r, radius, radius);
      break;
    }
    default: painter.drawRect(r);
  }
}
