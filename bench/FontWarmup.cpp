#include "FontWarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <set>
#include <string>
#include <tuple>

#include "FormGeometry.h"

namespace bench {

QFont PlainQtFont(const char* name, int pixels, bool bold) {
  QFont font(QString::fromUtf8(name));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void WarmFormFonts(const FontMaker& makeFont) {
  QFontDatabase::families();
  std::set<std::tuple<std::string, int, bool>> fonts;
  for (const ControlGeometry& c : kControls) fonts.emplace(c.fontName, c.fontPixels, c.bold);
  // Letters, digits and the accented letters of Portuguese: what any of a
  // till's own screens draws in these fonts.
  const QString sample =
      QString::fromUtf8("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz ÁÃÇÉÊÍÓÕÚ áãçéêíóõú");
  QImage image(800, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const auto& [name, pixels, bold] : fonts) {
    painter.setFont(makeFont(name.c_str(), pixels, bold));
    // Glyphs are cached per quarter-pixel position; a till has drawn these
    // characters at every one of them.
    for (const qreal offset : {0.0, 0.25, 0.5, 0.75}) painter.drawText(QPointF(offset, 30), sample);
  }
}

bool WantsWarmFonts(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--warm-fonts") == 0) return true;
  return false;
}

}  // namespace bench
