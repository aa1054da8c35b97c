/*
 * Walks a form tree before it is written and throws at the first thing the output could not carry.
 * Objects check their flags and names, then their properties, then their children; lists and
 * collections lead back into the same checks. Two values are passed down: a path that grows with
 * each step and opens the error message, and a nesting depth that starts at 1 for the root. The
 * tree is not changed, and a normal return is the sole sign of success.
 */
#include "dfm/WriteCheck.h"

#include "dfm/Extended80.h"
#include "dfm/Names.h"
#include "rtl/Utf8.h"
#include "rtl/EConvertError.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace dfm {

namespace {

// Lengths travel in a signed 32-bit count.
constexpr std::size_t kMaxCount = INT32_MAX;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  // Names are checked ASCII or quoted from the tree as they are; either way Windows-1252 bytes.
  throw EConvertError(AnsiString::FromUtf8("Não é possível gravar o formulário: ") + AnsiString(where) +
                      AnsiString::FromUtf8(": " + what));
}

// Cuts a name after 40 bytes so that a huge one cannot swamp the message.
std::string Quoted(const std::string& name) {
  return "'" + (name.size() > 40 ? name.substr(0, 40) + "..." : name) + "'";
}

void CheckProperties(const std::vector<DfmProperty>& properties, const std::string& where, int depth);

// The depth is that of the object or container holding the value. Scalars add no level, while a
// list or collection takes depth + 1: a list in a property of the root is at level 2, a list
// inside it at level 3. The limit is tested before going down, which also bounds this recursion.
void CheckValue(const DfmValue& v, const std::string& where, int depth) {
  switch (v.type) {
    // Fail does not return, so this case cannot run on into List.
    case ValueType::Null: Fail(where, "valor Null não é um valor de propriedade");
    case ValueType::List:
      if (depth + 1 > kMaxNesting)
        Fail(where, "aninhamento mais profundo que " + std::to_string(kMaxNesting) + " níveis");
      for (std::size_t i = 0; i < v.list.size(); ++i)
        CheckValue(v.list[i], where + "[" + std::to_string(i) + "]", depth + 1);
      return;
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::False:
    case ValueType::True:
    case ValueType::Nil:
    case ValueType::Currency: return;
    case ValueType::Extended:
      if (!IsCanonicalExtended(v.extendedBytes)) Fail(where, "Extended não finito ou fora da forma normal");
      // The same number is held as bytes, as v.extended and as a double. TextWriter prints
      // v.extended alone, so a disagreement would silently drop what the other two say.
      if (DecodeExtended(v.extendedBytes) != v.extended || static_cast<double>(v.extended) != v.real)
        Fail(where, "Extended com bytes e valor diferentes (use DfmValue::MakeExtended)");
      return;
    case ValueType::Single:
      // Tested after narrowing, because TextWriter narrows too: 1e39 is finite as a double but
      // infinite as a float.
      if (!std::isfinite(static_cast<float>(v.real))) Fail(where, "Single não finito ou fora dos limites");
      return;
    case ValueType::Double:
    case ValueType::Date:
      if (!std::isfinite(v.real)) Fail(where, std::string(TypeName(v.type)) + " não finito");
      return;
    case ValueType::String:
    case ValueType::LString:
    case ValueType::Binary:
      if (v.bytes.size() > kMaxCount) Fail(where, std::string(TypeName(v.type)) + " longo demais");
      return;
    case ValueType::WString:
      if (v.wide.size() > kMaxCount) Fail(where, "WString longo demais");
      return;
    case ValueType::Utf8String:
      if (v.bytes.size() > kMaxCount) Fail(where, "Utf8String longo demais");
      // TextWriter turns these bytes into code points, and a malformed sequence has none to write.
      if (const std::size_t bad = Utf8::FindInvalid(v.bytes); bad != std::string::npos)
        Fail(where, "UTF-8 inválido no byte " + std::to_string(bad) + " do Utf8String");
      return;
    case ValueType::Ident:
      // Identifiers are written bare, so the spelling alone must tell them apart from other words.
      // One spelled True, for example, would read back as the constant.
      if (!IsDottedIdentifier(v.bytes)) Fail(where, "identificador inválido " + Quoted(v.bytes));
      if (IsStructureWord(v.bytes))
        Fail(where, "identificador " + Quoted(v.bytes) + " é uma palavra da estrutura do texto");
      if (IsValueWord(v.bytes)) Fail(where, "identificador " + Quoted(v.bytes) + " seria lido como o valor " + v.bytes);
      return;
    case ValueType::Set:
      // Unlike the other names, elements may be structure words. An empty set passes.
      for (const std::string& element : v.set)
        if (!IsIdentifier(element)) Fail(where, "elemento de conjunto inválido " + Quoted(element));
      return;
    case ValueType::Collection:
      if (depth + 1 > kMaxNesting)
        Fail(where, "aninhamento mais profundo que " + std::to_string(kMaxNesting) + " níveis");
      for (std::size_t i = 0; i < v.collection.size(); ++i)
        CheckProperties(v.collection[i].properties, where + ", item " + std::to_string(i), depth + 1);
      return;
  }
  // The switch has no default, so a type number outside the enumeration ends here instead of
  // passing unnoticed.
  Fail(where, "tipo de valor desconhecido " + std::to_string(unsigned(v.type)));
}

// Property names may be dotted, unlike object and class names. The depth goes on unchanged, as a
// property is not a nesting level of its own.
void CheckProperties(const std::vector<DfmProperty>& properties, const std::string& where, int depth) {
  for (const DfmProperty& p : properties) {
    if (!IsDottedIdentifier(p.name) || IsStructureWord(p.name))
      Fail(where, "nome de propriedade inválido " + Quoted(p.name));
    CheckValue(p.value, where + ", propriedade " + p.name, depth);
  }
}

void CheckObject(const DfmObject& object, const std::string& parent, int depth) {
  // An unnamed object shows its class in parentheses, so a path can read "objeto Form1.(TPanel)".
  const std::string where =
      parent + (parent.empty() ? "objeto " : ".") + (object.name.empty() ? "(" + object.className + ")" : object.name);
  if (depth > kMaxNesting) Fail(where, "aninhamento mais profundo que " + std::to_string(kMaxNesting) + " níveis");
  // TextWriter has no words for other bits, so they would vanish from the text.
  if (object.flags & ~(DfmObject::kInherited | DfmObject::kChildPos | DfmObject::kInline))
    Fail(where, "sinalizadores desconhecidos " + std::to_string(object.flags));
  if ((object.flags & DfmObject::kInherited) && (object.flags & DfmObject::kInline))
    Fail(where, "inherited e inline ao mesmo tempo não têm forma de texto");
  if (!IsIdentifier(object.className) || IsStructureWord(object.className))
    Fail(where, "nome de classe inválido " + Quoted(object.className));
  if (!object.name.empty() && (!IsIdentifier(object.name) || IsStructureWord(object.name)))
    Fail(where, "nome de objeto inválido " + Quoted(object.name));
  CheckProperties(object.properties, where, depth);
  for (const DfmObject& child : object.children) CheckObject(child, where, depth + 1);
}

}  // namespace

void CheckWritable(const DfmObject& root) {
  CheckObject(root, std::string(), 1);
}

}  // namespace dfm
