#include "dfm/StreamReader.h"

#include "dfm/Extended80.h"
#include "rtl/Utf8.h"
#include "rtl/EReadError.h"

#include <cstdio>
#include <cstring>

namespace dfm {

namespace {

std::string Hex(uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", unsigned(byte));
  return text;
}

std::string Nesting() {
  return "aninhamento mais profundo que " + std::to_string(kMaxNesting) + " níveis";
}

}  // namespace

void StreamReader::Fail(std::size_t offset, const std::string& what) const {
  std::string text = "Fluxo de formulário inválido, deslocamento " + std::to_string(offset) + ": " + what;
  AnsiString message = AnsiString::FromUtf8(text);
  if (!property_.empty())
    // The name is stream bytes, kept as they are.
    message += AnsiString::FromUtf8(" (propriedade ") + AnsiString(std::string(property_)) + AnsiString(")");
  throw EReadError(message);
}

void StreamReader::Truncated(std::size_t count, const char* what) const {
  const std::size_t left = s_.size() - pos_;
  Fail(pos_, std::string("fluxo truncado: ") + what + " precisa de " + std::to_string(count) + " bytes, restam " +
                 std::to_string(left));
}

uint8_t StreamReader::PeekByte(const char* what) {
  Need(1, what);
  return s_[pos_];
}

uint8_t StreamReader::Byte(const char* what) {
  Need(1, what);
  return s_[pos_++];
}

// Works from the last byte down: 34 12 with size 2 gives 0x12, then 0x1234. The caller must have
// checked that size bytes are left.
uint64_t StreamReader::Little(std::size_t size) {
  uint64_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = (value << 8) | s_[pos_ + i];
  pos_ += size;
  return value;
}

uint32_t StreamReader::Count(const char* what, std::size_t unitSize) {
  // Kept so that an error points at the length field and not past it.
  const std::size_t at = pos_;
  Need(4, what);
  const auto count = static_cast<uint32_t>(Little(4));
  // The product is taken in 64 bits so that it cannot wrap. A count of 5 with unitSize 2 needs 10
  // bytes and fails when 8 are left.
  const uint64_t bytes = uint64_t(count) * unitSize;
  const std::size_t left = s_.size() - pos_;
  if (count > uint32_t(INT32_MAX) || bytes > left)
    Fail(at, std::string("comprimento ") + std::to_string(count) + " de " + what +
                 " ultrapassa o fim do fluxo (restam " + std::to_string(left) + " bytes)");
  return count;
}

std::string StreamReader::Bytes(std::size_t count) {
  std::string out(reinterpret_cast<const char*>(s_.data() + pos_), count);
  pos_ += count;
  return out;
}

std::string_view StreamReader::ShortString(const char* what) {
  const std::size_t length = Byte(what);
  const std::size_t left = s_.size() - pos_;
  if (length > left)
    Fail(pos_ - 1, std::string("comprimento ") + std::to_string(length) + " de " + what +
                       " ultrapassa o fim do fluxo (restam " + std::to_string(left) + " bytes)");
  const std::string_view text(reinterpret_cast<const char*>(s_.data() + pos_), length);
  pos_ += length;
  return text;
}

DfmObject StreamReader::ReadStream() {
  // Must come before memcmp, which would read past the end of a shorter stream.
  Need(4, "a assinatura");
  if (std::memcmp(s_.data(), "TPF0", 4) != 0) Fail(0, "assinatura inválida (esperado \"TPF0\")");
  pos_ = 4;
  DfmObject root = ReadObject(1);
  // The root has to end exactly at the end of the stream; trailing bytes are an error.
  if (pos_ != s_.size()) Fail(pos_, std::to_string(s_.size() - pos_) + " bytes sobrando após o objeto raiz");
  return root;
}

void StreamReader::ReadStreamByChild(const std::function<void(DfmObject& root)>& onRoot,
                                     const std::function<void(DfmObject& child)>& onChild) {
  Need(4, "a assinatura");
  if (std::memcmp(s_.data(), "TPF0", 4) != 0) Fail(0, "assinatura inválida (esperado \"TPF0\")");
  pos_ = 4;
  DfmObject root;
  ReadObjectHead(root, 1);
  onRoot(root);
  while (!ChildrenEnd()) {
    // Each child's tree goes before the next is read, so its memory serves
    // the next one: reading a form touches the heap of one control, not of all.
    DfmObject child = ReadObject(2);
    onChild(child);
  }
  if (pos_ != s_.size()) Fail(pos_, std::to_string(s_.size() - pos_) + " bytes sobrando após o objeto raiz");
}

bool StreamReader::ChildrenEnd() {
  if (PeekByte("o próximo objeto filho ou o fim dos filhos") != 0) return false;
  ++pos_;
  return true;
}

DfmObject StreamReader::ReadObject(int depth) {
  DfmObject object;
  ReadObjectHead(object, depth);
  while (!ChildrenEnd()) object.children.push_back(ReadObject(depth + 1));
  return object;
}

void StreamReader::ReadObjectHead(DfmObject& object, int depth) {
  property_ = {};
  if (depth > kMaxNesting) Fail(pos_, Nesting());
  const std::size_t at = pos_;
  const uint8_t first = PeekByte("o cabeçalho do objeto");
  if ((first & 0xF0) == 0xF0) {
    ++pos_;
    object.flags = first & 0x0F;
    if (object.flags & ~(DfmObject::kInherited | DfmObject::kChildPos | DfmObject::kInline))
      Fail(at, "byte de prefixo inválido " + Hex(first));
    if (object.flags & DfmObject::kChildPos) {
      const std::size_t codeAt = pos_;
      const auto type = static_cast<ValueType>(Byte("a posição do filho"));
      if (type != ValueType::Int8 && type != ValueType::Int16 && type != ValueType::Int32)
        Fail(codeAt, std::string("posição do filho deve ser um inteiro de até 32 bits, não ") + TypeName(type));
      object.childPos = static_cast<int>(ReadInteger(type));
    }
  }
  object.className = ShortString("o nome da classe");
  object.name = ShortString("o nome do objeto");
  ReadProperties(object.properties, depth);
}

void StreamReader::ReadProperties(std::vector<DfmProperty>& properties, int depth) {
  // Room for a form control's usual count, so the list seldom moves; the
  // tree lives only while a form is read.
  properties.reserve(24);
  // Each property is read into its place in the list: a value is large, and
  // moving it there would cost more than reading it. A fault discards the
  // whole tree, so a property left half read is never seen.
  for (;;) {
    property_ = {};
    const std::string_view name = ShortString("o nome da propriedade");
    if (name.empty()) break;
    property_ = name;
    DfmProperty& p = properties.emplace_back();
    p.name = name;
    ReadValue(p.value, depth);
    property_ = {};
  }
}

// The cast to the exact signed width extends the sign: the byte FF as an Int8 gives -1, not 255.
// Callers pass only integer types, so default means Int64.
int64_t StreamReader::ReadInteger(ValueType type) {
  switch (type) {
    case ValueType::Int8: Need(1, "um Int8"); return static_cast<int8_t>(Little(1));
    case ValueType::Int16: Need(2, "um Int16"); return static_cast<int16_t>(Little(2));
    case ValueType::Int32: Need(4, "um Int32"); return static_cast<int32_t>(Little(4));
    default: Need(8, "um Int64"); return static_cast<int64_t>(Little(8));
  }
}

void StreamReader::ReadValue(DfmValue& v, int depth) {
  const std::size_t at = pos_;
  const uint8_t code = Byte("o tipo do valor");
  if (code > kLastValueType) Fail(at, "código de tipo de valor desconhecido " + Hex(code));
  v.type = static_cast<ValueType>(code);
  switch (v.type) {
    case ValueType::Null: Fail(at, "valor ausente (código 0x00) onde se esperava um valor");
    case ValueType::List:
      if (depth + 1 > kMaxNesting) Fail(at, Nesting());
      while (PeekByte("o próximo item da lista ou o seu fim") != 0) ReadValue(v.list.emplace_back(), depth + 1);
      ++pos_;
      break;
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64: v.integer = ReadInteger(v.type); break;
    case ValueType::Extended:
      Need(10, "um Extended");
      std::memcpy(v.extendedBytes.data(), s_.data() + pos_, 10);
      pos_ += 10;
      v.extended = DecodeExtended(v.extendedBytes);
      v.real = static_cast<double>(v.extended);
      break;
    case ValueType::String: v.bytes = ShortString("um String"); break;
    case ValueType::Ident: v.bytes = ShortString("um Ident"); break;
    case ValueType::False:
    case ValueType::True:
    case ValueType::Nil: break;
    case ValueType::Binary: v.bytes = Bytes(Count("um Binary", 1)); break;
    case ValueType::Set:
      for (;;) {
        const std::string_view element = ShortString("um elemento de conjunto");
        if (element.empty()) break;
        v.set.emplace_back(element);
      }
      break;
    case ValueType::LString: v.bytes = Bytes(Count("um LString", 1)); break;
    case ValueType::Collection: ReadCollection(v, at, depth); break;
    case ValueType::Single: {
      Need(4, "um Single");
      const auto bits = static_cast<uint32_t>(Little(4));
      float f;
      std::memcpy(&f, &bits, 4);
      v.real = f;
      break;
    }
    case ValueType::Currency:
      Need(8, "um Currency");
      v.integer = static_cast<int64_t>(Little(8));
      break;
    case ValueType::Date:
    case ValueType::Double: {
      Need(8, v.type == ValueType::Date ? "um Date" : "um Double");
      const uint64_t bits = Little(8);
      std::memcpy(&v.real, &bits, 8);
      break;
    }
    case ValueType::WString: {
      const uint32_t count = Count("um WString", 2);
      v.wide.resize(count);
      for (uint32_t i = 0; i < count; ++i) v.wide[i] = static_cast<char16_t>(Little(2));
      break;
    }
    case ValueType::Utf8String: {
      const uint32_t count = Count("um Utf8String", 1);
      const std::size_t start = pos_;
      v.bytes = Bytes(count);
      if (const std::size_t bad = Utf8::FindInvalid(v.bytes); bad != std::string::npos)
        Fail(start + bad, "UTF-8 inválido em um Utf8String");
      break;
    }
  }
}

void StreamReader::ReadCollection(DfmValue& v, std::size_t at, int depth) {
  if (depth + 1 > kMaxNesting) Fail(at, Nesting());
  const std::string_view owner = property_;
  for (;;) {
    property_ = owner;
    const std::size_t itemAt = pos_;
    const uint8_t code = Byte("o próximo item da coleção ou o seu fim");
    if (code == 0) break;
    DfmCollectionItem& item = v.collection.emplace_back();
    const auto type = static_cast<ValueType>(code);
    if (type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32) {
      item.order = static_cast<int32_t>(ReadInteger(type));
      const std::size_t markAt = pos_;
      if (Byte("a marca do item da coleção") != uint8_t(ValueType::List))
        Fail(markAt, "esperada a marca 0x01 do item da coleção após o número de ordem");
    } else if (type != ValueType::List) {
      Fail(itemAt, "esperado um item de coleção (0x01 ou um número de ordem) ou 0x00, encontrado " + Hex(code));
    }
    ReadProperties(item.properties, depth + 1);
  }
  property_ = owner;
}

}  // namespace dfm
