#include "CValues.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "CallError.h"
#include "capture/HostValues.h"
#include "capture/TCaptureParams.h"
#include "rtl/AnsiString.h"
#include "rtl/Exception.h"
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
      if (!AnsiString::TryFromUnicode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), text))
        RefuseValue(index, "caractere que o Windows-1252 não tem");
      return Variant(std::move(text));
    }
    default: RefuseValue(index, "tipo " + std::to_string(value.kind) + " desconhecido");
  }
}
}  // namespace

std::vector<Variant> ToVariants(const MoxValue* values, std::size_t count) {
  if (!values) Refuse(MOX_E_ARGUMENT, "A lista de valores é nula");
  const auto needed = static_cast<std::size_t>(Cli_Mox04526::kHostValueCount);
  // The required values, and each optional one the till's list reaches.
  std::vector<Variant> list(std::max(needed, std::min(count, Cli_Mox04526::kHostValues.size())));
  if (count < needed) {
    // The reader refuses a short list with the C++ entry's own message
    // before it reads anything.
    std::string why = "A lista de parâmetros é curta demais";
    try {
      Cli_Mox04526::TCaptureParams::Read(list.data(), int(count) - 1);
    } catch (const Exception& e) {
      why = e.what();
    }
    Refuse(MOX_E_TOO_FEW_VALUES, why);
  }
  for (const Cli_Mox04526::THostValue& row : Cli_Mox04526::kHostValues) {
    const auto index = static_cast<std::size_t>(row.index);
    if (index >= list.size()) break;
    if (row.kind != Cli_Mox04526::THostValueKind::Unread) list[index] = ToVariant(values[index], index);
  }
  return list;
}

}  // namespace MoxC
