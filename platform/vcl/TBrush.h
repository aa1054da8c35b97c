/*
 * Holds a fill colour and style as published properties and emits Changed on each set, even when
 * the value is the same, so a listener must not set the brush again from its handler
 * unconditionally.
 */
#pragma once

#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"
#include "vcl/VclEnums.h"

class VCL_API TBrush : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(Vcl::TBrushStyle Style READ Style WRITE SetStyle)
 public:
  using TPersistent::TPersistent;
  TColor Color() const { return color_; }  // default clWhite
  void SetColor(TColor c) {
    color_ = c;
    emit Changed();
  }
  Vcl::TBrushStyle Style() const { return style_; }  // default bsSolid
  void SetStyle(Vcl::TBrushStyle s) {
    style_ = s;
    emit Changed();
  }
 signals:
  void Changed();

 private:
  TColor color_ = clWhite;
  Vcl::TBrushStyle style_ = Vcl::bsSolid;
};
