#include "vcl/TFont.h"

#include <cmath>

TFont::TFont(QObject* parent) : TPersistent(parent) {}

void TFont::SetName(const AnsiString& name) {
  name_ = name;
  qfontValid_ = false;
  emit Changed();
}

void TFont::SetHeight(int height) {
  height_ = height;
  qfontValid_ = false;
  emit Changed();
}

int TFont::Size() const {
  return static_cast<int>(std::lround(-height_ * 72.0 / 96.0));
}

void TFont::SetSize(int points) {
  SetHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void TFont::SetColor(TColor color) {
  color_ = color;
  emit Changed();
}

void TFont::SetStyle(Vcl::TFontStyles style) {
  style_ = style;
  qfontValid_ = false;
  emit Changed();
}

void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  charset_ = other.charset_;
  style_ = other.style_;
  qfontValid_ = false;
  emit Changed();
}

namespace {
// The Windows faces that resources name, mapped once onto Debian's fonts:
// Liberation Sans has Arial's metrics; the other two only label picture keys.
void InstallFontSubstitutes() {
  static const bool installed = [] {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    return true;
  }();
  (void)installed;
}
}  // namespace

const QFont& TFont::ToQFont() const {
  if (!qfontValid_) {
    InstallFontSubstitutes();
    QFont f(name_.ToUnicode());
    // A negative height is the character height, which is Qt's pixel size;
    // a positive one includes internal leading, roughly a fifth of it.
    const int pixels = height_ < 0 ? -height_ : std::max(1, height_ * 4 / 5);
    f.setPixelSize(std::max(1, pixels));
    f.setBold(style_.testFlag(Vcl::fsBold));
    f.setItalic(style_.testFlag(Vcl::fsItalic));
    f.setUnderline(style_.testFlag(Vcl::fsUnderline));
    f.setStrikeOut(style_.testFlag(Vcl::fsStrikeOut));
    qfont_ = f;
    qfontValid_ = true;
  }
  return qfont_;
}
