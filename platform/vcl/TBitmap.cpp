/*
 * Loads a picture from the binary Data property of a form resource. The bytes pass a size and
 * signature check, then go to the layer's own decoder, with Qt's BMP reader as the fallback.
 * Changed is emitted only after success; on an error the previous picture stays.
 */
#include "vcl/TBitmap.h"

#include <cstring>

#include "dfm/DfmValue.h"
#include "rtl/SysUtils.h"
#include "BmpDecoder_p.h"

bool TBitmap::ReadProperty(std::string_view name, const dfm::DfmValue& value) {
  if (name != "Data") return false;
  if (value.type != dfm::ValueType::Binary)
    throw EReadError(AnsiString::FromUtf8("Dados de imagem devem ser binários"));
  LoadFromStreamData(value.bytes);
  return true;
}

void TBitmap::LoadFromStreamData(const std::string& data) {
  std::uint32_t size = 0;
  // Four bytes of size prefix plus the 14-byte BMP file header are the least that can be examined.
  if (data.size() < 4 + 14) throw EReadError(AnsiString::FromUtf8("Dados de imagem truncados"));
  std::memcpy(&size, data.data(), 4);
  // The prefix counts the file alone and must match exactly: a prefix of 70 needs 74 bytes in all.
  if (size != data.size() - 4 || data.compare(4, 2, "BM") != 0)
    throw EReadError(AnsiString::FromUtf8("Dados de imagem inválidos: esperado tamanho e arquivo BMP"));
  const auto* file = reinterpret_cast<const std::uint8_t*>(data.data() + 4);
  if (auto decoded = DecodeUncompressedBmp({file, size})) {
    image_ = std::move(*decoded);
  } else {
    QImage image;
    if (!image.loadFromData(file, static_cast<int>(size), "BMP"))
      throw EReadError(AnsiString::FromUtf8("Imagem BMP ilegível"));
    // The stored pictures carry no transparency: the fourth byte is not alpha.
    image_ = image.convertToFormat(QImage::Format_RGB32);
  }
  emit Changed();
}
