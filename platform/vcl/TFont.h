#pragma once

#include <QFont>

#include "rtl/AnsiString.h"
#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"
#include "vcl/VclEnums.h"

// Font of a control. Height follows the platform: negative is the character
// height in pixels (what resources store), positive the cell height.
class VCL_API TFont : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(AnsiString Name READ Name WRITE SetName)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(int Size READ Size WRITE SetSize)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
  Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE SetStyle)
 public:
  explicit TFont(QObject* parent = nullptr);

  const AnsiString& Name() const { return name_; }  // default "MS Sans Serif"
  void SetName(const AnsiString& name);
  int Height() const { return height_; }  // default -11
  void SetHeight(int height);
  int Size() const;  // points at 96 pixels per inch
  void SetSize(int points);
  TColor Color() const { return color_; }  // default clWindowText
  void SetColor(TColor color);
  int Charset() const { return charset_; }  // default DEFAULT_CHARSET
  void SetCharset(int charset) { charset_ = charset; }
  Vcl::TFontStyles Style() const { return style_; }  // default []
  void SetStyle(Vcl::TFontStyles style);

  void Assign(const TFont& other);
  const QFont& ToQFont() const;

 signals:
  void Changed();

 private:
  AnsiString name_{"MS Sans Serif"};
  int height_ = -11;
  TColor color_ = clWindowText;
  int charset_ = DEFAULT_CHARSET;
  Vcl::TFontStyles style_;
  mutable QFont qfont_;
  mutable bool qfontValid_ = false;
};
