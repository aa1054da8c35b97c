#pragma once

#include <QImage>

#include "vcl/TPersistent.h"

// A picture property such as a key's Glyph. Streamed as Data: a 4-byte
// size followed by a complete .BMP file.
class VCL_API TBitmap : public TPersistent {
  Q_OBJECT
 public:
  using TPersistent::TPersistent;
  bool ReadProperty(std::string_view name, const dfm::DfmValue& value) override;

  // Raises EReadError for anything but a whole, decodable BMP.
  void LoadFromStreamData(const std::string& data);
  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }

 signals:
  void Changed();

 private:
  QImage image_;
};
