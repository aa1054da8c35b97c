// Draws the capture form's key pictures. With --update it rewrites the ten picture blocks of the
// form's text resource in place; with --png it writes enlarged previews for looking at them.

#include "DfmBinaryProperty.h"
#include "KeyPictures.h"
#include "rtl/Exception.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <exception>

namespace {

const KeyPictures::State States[] = {KeyPictures::State::Enabled, KeyPictures::State::Disabled};

int usage() {
  std::fprintf(stderr,
               "usage: draw_key_pictures --update FORM.dfm\n"
               "       draw_key_pictures --png DIR [SCALE]\n");
  return 2;
}

void update(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly))
    throw Exception(AnsiString::FromUnicode("cannot read " + path + ": " + in.errorString()));
  QByteArray text = in.readAll();
  in.close();

  // All ten blocks are replaced in memory first, so a failure leaves the file untouched.
  for (const QString& key : KeyPictures::keys())
    for (const KeyPictures::State state : States)
      text = DfmBinaryProperty::replace(text, key, KeyPictures::property(state), KeyPictures::glyphData(key, state));

  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
    throw Exception(AnsiString::FromUnicode("cannot write " + path + ": " + out.errorString()));
}

void previews(const QString& dir, int scale) {
  for (const QString& key : KeyPictures::keys())
    for (const KeyPictures::State state : States) {
      const QString name = dir + '/' + key + '.' + KeyPictures::property(state).section('.', 0, 0) + ".png";
      const QImage image = KeyPictures::draw(key, state);
      if (!image.scaled(image.size() * scale).save(name))
        throw Exception(AnsiString::FromUnicode("cannot write " + name));
    }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && QByteArray(argv[1]) == "--update") {
      update(QString::fromLocal8Bit(argv[2]));
      return 0;
    }
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--png") {
      const int scale = argc == 4 ? QByteArray(argv[3]).toInt() : 4;
      if (scale < 1 || scale > 64) return usage();
      previews(QString::fromLocal8Bit(argv[2]), scale);
      return 0;
    }
    return usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "draw_key_pictures: %s\n", e.what());
    return 1;
  }
}
