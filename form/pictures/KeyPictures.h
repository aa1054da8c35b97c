#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// The pictures of the five picture keys of the capture form: white line drawings on the key's
// fill, one for the enabled key (Glyph) and one for the disabled key (GlyphDisabled).
// The form resource embeds them; this class is their single source.
class KeyPictures {
 public:
  enum class State { Enabled, Disabled };

  static constexpr int Size = 34;  // width and height in pixels

  // sbtSair, sbtVoltar, sbtAvancar, sbtBackSpace, sbtLimpar: the resource's order.
  static const QStringList& keys();

  // The resource property that holds the picture for a state: "Glyph.Data" or "GlyphDisabled.Data".
  static QString property(State state);

  // The key's fill behind the drawing: (128,128,128) enabled, (204,204,204) disabled.
  static QRgb ground(State state);

  // The drawing as a Size x Size RGB32 image. Throws Exception for a key not in keys().
  static QImage draw(const QString& key, State state);

  // The property's bytes: the BMP file's size as 4 bytes little-endian, then the BMP file.
  static QByteArray glyphData(const QString& key, State state);
};
