#include "DfmBinaryProperty.h"

#include "rtl/EReadError.h"

namespace {

struct Block {
  qsizetype start = 0;  // offset of the property line's first byte
  qsizetype open = 0;   // offset just after '{'
  qsizetype close = 0;  // offset of '}'
  int indent = 0;       // indentation of the property line
};

int indentOf(const QByteArray& line) {
  int n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

EReadError error(const QString& object, const QString& property, const QString& what) {
  return EReadError(AnsiString::FromUnicode(QStringLiteral("form text, %1.%2: %3").arg(object, property, what)));
}

bool opensObject(const QByteArray& trimmed, const QByteArray& name) {
  for (const char* word : {"object ", "inherited ", "inline "}) {
    if (trimmed.startsWith(word)) {
      const QByteArray rest = trimmed.mid(qstrlen(word)).trimmed();
      return rest.startsWith(name + ':') || rest == name;
    }
  }
  return false;
}

bool opensAnyObject(const QByteArray& trimmed) {
  return trimmed.startsWith("object ") || trimmed.startsWith("inherited ") || trimmed.startsWith("inline ");
}

Block locate(const QByteArray& text, const QString& object, const QString& property) {
  const QByteArray name = object.toLatin1();
  const QByteArray prefix = property.toLatin1() + " = {";

  // Walk line by line: first to the object's header, then through its own properties, stepping
  // over nested objects (whose lines are indented deeper) until the object's closing "end".
  qsizetype pos = 0;
  int objectIndent = -1;
  int nestedDepth = 0;
  while (pos < text.size()) {
    qsizetype eol = text.indexOf('\n', pos);
    if (eol < 0) eol = text.size();
    const QByteArray line = text.mid(pos, eol - pos);
    const QByteArray trimmed = line.trimmed();
    const int indent = indentOf(line);
    if (objectIndent < 0) {
      if (opensObject(trimmed, name)) objectIndent = indent;
    } else if (nestedDepth > 0) {
      if (opensAnyObject(trimmed))
        ++nestedDepth;
      else if (trimmed == "end")
        --nestedDepth;
    } else if (trimmed == "end" && indent == objectIndent) {
      throw error(object, property, QStringLiteral("the object has no such binary property"));
    } else if (opensAnyObject(trimmed)) {
      nestedDepth = 1;
    } else if (indent == objectIndent + 2 && trimmed.startsWith(prefix)) {
      Block b;
      b.start = pos;
      b.indent = indent;
      b.open = pos + indent + prefix.size();
      b.close = text.indexOf('}', b.open);
      if (b.close < 0) throw error(object, property, QStringLiteral("binary data has no closing '}'"));
      return b;
    }
    pos = eol + 1;
  }
  if (objectIndent < 0) throw error(object, property, QStringLiteral("no object of that name"));
  throw error(object, property, QStringLiteral("the object has no closing 'end'"));
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

QByteArray DfmBinaryProperty::read(const QByteArray& text, const QString& object, const QString& property) {
  const Block b = locate(text, object, property);
  QByteArray data;
  int high = -1;
  for (qsizetype i = b.open; i < b.close; ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (high >= 0) throw error(object, property, QStringLiteral("a hex pair is split by white space"));
      continue;
    }
    const int v = hexValue(c);
    if (v < 0) throw error(object, property, QStringLiteral("'%1' is not a hex digit").arg(QChar::fromLatin1(c)));
    if (high < 0) {
      high = v;
    } else {
      data.append(char(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) throw error(object, property, QStringLiteral("odd number of hex digits"));
  return data;
}

QByteArray DfmBinaryProperty::replace(const QByteArray& text, const QString& object, const QString& property,
                                      const QByteArray& data) {
  read(text, object, property);  // the old block must be well formed before it is replaced
  const Block b = locate(text, object, property);

  const QByteArray hex = data.toHex().toUpper();
  QByteArray block = QByteArray(b.indent, ' ') + property.toLatin1() + " = {";
  const QByteArray lineIndent(b.indent + 2, ' ');
  for (qsizetype i = 0; i < hex.size(); i += 64) block += '\n' + lineIndent + hex.mid(i, 64);
  block += '}';

  return text.left(b.start) + block + text.mid(b.close + 1);
}
