/*
 * Holds a colour, a width and a style, and signals after each one is stored, so a listener that
 * reads the pen back sees the new value; setting an equal value signals too.
 */
#pragma once

#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"
#include "vcl/VclEnums.h"

class VCL_API TPen : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(Vcl::TPenStyle Style READ Style WRITE SetStyle)
 public:
  using TPersistent::TPersistent;
  TColor Color() const { return color_; }  // default clBlack
  void SetColor(TColor c) {
    color_ = c;
    emit Changed();
  }
  int Width() const { return width_; }  // default 1
  void SetWidth(int w) {
    // Keeps the width from going below zero: -3 is stored as 0.
    width_ = w < 0 ? 0 : w;
    emit Changed();
  }
  Vcl::TPenStyle Style() const { return style_; }  // default psSolid
  void SetStyle(Vcl::TPenStyle s) {
    style_ = s;
    emit Changed();
  }
 signals:
  void Changed();

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  Vcl::TPenStyle style_ = Vcl::psSolid;
};
