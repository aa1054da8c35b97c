#include "CValues.h"

#include <QString>

#include <algorithm>
#include <string>

#include "CallError.h"
#include "capture/HostValues.h"
#include "rtl/Utf8.h"

namespace MoxC {

namespace {
[[noreturn]] void RefuseValue(std::size_t index, const std::string& why) {
  Refuse(MOX_E_ARGUMENT, "Valor " + std::to_string(index) + " da lista: " + why);
}

Variant ToVariant(const MoxValue& value, std::size_t index) {
  switch (value.kind) {
    case MOX_EMPTY: return Variant();
    case MOX_NULL: return Variant::Null();
    case MOX_INTEGER: return Variant(value.integer);
    case MOX_REAL: return Variant(value.real);
    case MOX_BOOLEAN: return Variant(value.boolean != 0);
    case MOX_TEXT: {
      if (!value.text) RefuseValue(index, "texto nulo");
      const std::string_view utf8(value.text);
      if (Utf8::FindInvalid(utf8) != std::string_view::npos) RefuseValue(index, "texto que não é UTF-8");
      AnsiString text;
      if (!TryWindows1252FromUtf8(utf8, text)) RefuseValue(index, "caractere que o Windows-1252 não tem");
      return Variant(std::move(text));
    }
    default: RefuseValue(index, "tipo " + std::to_string(value.kind) + " desconhecido");
  }
}
}  // namespace

bool TryWindows1252FromUtf8(std::string_view utf8, AnsiString& text) {
  if (Utf8::FindInvalid(utf8) != std::string_view::npos) return false;
  // QString::fromUtf8 drops a leading byte order mark without a word.
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") return false;
  return AnsiString::TryFromUnicode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), text);
}

std::vector<Variant> ToVariants(const MoxValue* values, std::size_t count) {
  if (!values) Refuse(MOX_E_ARGUMENT, "A lista de valores é nula");
  // Values past the table are never read: the list handed on ends with it.
  std::vector<Variant> list(std::min(count, Cli_Mox04526::kHostValues.size()));
  // A short list is handed on unread, for the module to refuse as it refuses any.
  if (count < static_cast<std::size_t>(Cli_Mox04526::kHostValueCount)) return list;
  for (const Cli_Mox04526::THostValue& row : Cli_Mox04526::kHostValues) {
    const auto index = static_cast<std::size_t>(row.index);
    if (index >= list.size() || row.kind == Cli_Mox04526::THostValueKind::Unread) continue;
    if (row.kind != Cli_Mox04526::THostValueKind::Flag) {
      list[index] = ToVariant(values[index], index);
      continue;
    }
    // A flag is never refused: a value that cannot even be read leaves it off.
    try {
      list[index] = ToVariant(values[index], index);
    } catch (const CallError&) {
    }
  }
  return list;
}

}  // namespace MoxC
