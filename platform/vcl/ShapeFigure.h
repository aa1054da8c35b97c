#pragma once

#include <QPainter>

#include "vcl/TPen.h"
#include "vcl/VclEnums.h"
#include "vcl/VclExport.h"

VCL_API Qt::PenStyle ToQtPenStyle(Vcl::TPenStyle style);

// Draws a figure of the platform's shape types within `bounds`, filled with
// `fill` and outlined by `pen` (no outline for psClear or width 0). The
// outline lies inside the bounds and squares and circles are centred in
// them, as the platform draws a shape; corners of round rectangles are an
// eighth of the shorter side.
VCL_API void DrawShapeFigure(QPainter& painter, Vcl::TShapeType shape, const QRect& bounds, const QBrush& fill,
                             const QColor& penColor, Vcl::TPenStyle penStyle, int penWidth);
