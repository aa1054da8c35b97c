/*
 * Reads or replaces one binary value by parsing the whole form text into a tree and finding the
 * named object and property there. Both public methods go through locate, which either returns a
 * usable value or throws. A replacement is made in the parsed tree and then dumped as new text, so
 * the input stays untouched.
 */
#include "DfmBinaryProperty.h"

#include <string>
#include <string_view>

#include "dfm/DfmText.h"
#include "rtl/EConvertError.h"
#include "rtl/EReadError.h"

namespace {

EReadError error(const QString& object, const QString& property, const QString& what) {
  return EReadError(AnsiString::FromUnicode(QStringLiteral("form text, %1.%2: %3").arg(object, property, what)));
}

// The object of that name anywhere in the tree, or null.
dfm::DfmObject* find(dfm::DfmObject& object, const std::string& name) {
  // The search is depth-first and checks a parent before its children, so the first match in that
  // order wins if a name occurs twice.
  if (object.name == name) return &object;
  for (dfm::DfmObject& child : object.children)
    if (dfm::DfmObject* found = find(child, name)) return found;
  return nullptr;
}

// The form parsed, and the named object's binary value in it.
struct Located {
  dfm::DfmObject root;
  // Points into root, so it is usable only while that tree is alive and its property list is
  // unchanged.
  dfm::DfmValue* value = nullptr;
};

Located locate(const QByteArray& text, const QString& object, const QString& property) {
  Located at;
  try {
    at.root = dfm::ParseText(std::string_view(text.constData(), std::size_t(text.size())));
  } catch (const EReadError& e) {
    throw error(object, property, QString::fromUtf8(e.what()));
  }
  dfm::DfmObject* owner = find(at.root, object.toStdString());
  if (!owner) throw error(object, property, QStringLiteral("no object of that name"));
  for (dfm::DfmProperty& p : owner->properties) {
    if (p.name != property.toStdString()) continue;
    // The first property with the name decides: a value of another type is an error, and the
    // search does not go on.
    if (p.value.type != dfm::ValueType::Binary) throw error(object, property, QStringLiteral("not binary data"));
    at.value = &p.value;
    return at;
  }
  throw error(object, property, QStringLiteral("the object has no such binary property"));
}

}  // namespace

QByteArray DfmBinaryProperty::read(const QByteArray& text, const QString& object, const QString& property) {
  const Located at = locate(text, object, property);
  // This constructor copies the bytes, so the result outlives the local tree.
  return QByteArray(at.value->bytes.data(), qsizetype(at.value->bytes.size()));
}

QByteArray DfmBinaryProperty::replace(const QByteArray& text, const QString& object, const QString& property,
                                      const QByteArray& data) {
  Located at = locate(text, object, property);
  *at.value = dfm::DfmValue::MakeBinary(std::string(data.constData(), std::size_t(data.size())));
  try {
    const std::string out = dfm::WriteText(at.root);
    return QByteArray(out.data(), qsizetype(out.size()));
  } catch (const EConvertError& e) {
    // A failed dump is rethrown as EReadError, so callers handle one exception type for parsing,
    // lookup and writing.
    throw error(object, property, QString::fromUtf8(e.what()));
  }
}
