#pragma once

#include <QByteArray>
#include <QString>

// Reads and rewrites one binary property ("Glyph.Data = { ... }") of one object in a form's text
// form, leaving every other byte of the text as it was. The rewritten block is in the canonical
// style of the form dump: 64 upper-case hex digits per line, indented two more than the property,
// the closing brace right after the last pair.
// Every failure throws EReadError naming the object and property; the text is not changed.
class DfmBinaryProperty {
 public:
  static QByteArray read(const QByteArray& text, const QString& object, const QString& property);
  static QByteArray replace(const QByteArray& text, const QString& object, const QString& property,
                            const QByteArray& data);
};
