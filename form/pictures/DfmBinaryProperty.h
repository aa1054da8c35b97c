#pragma once

#include <QByteArray>
#include <QString>

// Reads and rewrites one binary property ("Glyph.Data = { ... }") of one named object in a form's
// text form, through the layer's own text parser and canonical dump: the rewritten text is the
// dump of the same form with that one value replaced. For a text already in the canonical form
// (as form/TfrmDadosRuvo.dfm is kept, and a test checks), only that property's block changes.
// Every failure throws EReadError naming the object and property; the text is not changed.
class DfmBinaryProperty {
 public:
  static QByteArray read(const QByteArray& text, const QString& object, const QString& property);
  static QByteArray replace(const QByteArray& text, const QString& object, const QString& property,
                            const QByteArray& data);
};
