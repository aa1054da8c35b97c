#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

namespace Cli_Mox04526 {

// How CriaDadosRuvo takes one value of the host's list.
enum class THostValueKind {
  Unread,   // never read: the host may put anything there
  Text,     // converted to text by the variant rules
  Integer,  // converted to a 32-bit signed integer by the variant rules
  Flag,     // on or off, never refused: TCaptureParams::ReadFlag says which values turn it on
};

struct THostValue {
  int index;         // position in Params
  const char* name;  // how code and documents name it; empty for an unread value
  THostValueKind kind;
  const char* purpose;    // what it is for, as the demo till's workbench shows it (UTF-8)
  const char* text;       // default of a Text value (UTF-8), as the demo and the tests pass it
  int32_t integer;        // default of an Integer value
  bool optional = false;  // read only when the host's list reaches it; else its default holds
};

// The values a host passes to CriaDadosRuvo, one row per position of
// Params, in list order. CriaDadosRuvo converts the values that are read in
// this order, every one on every call, before anything else is done; the
// first that does not convert is the error the host gets. A list shorter
// than the required rows is refused before anything is converted. Values
// past the end of the table are ignored: never read, never copied.
//
// The optional rows come after every required one (the index of every other
// value is the host's contract). An optional value is read and converted
// only when the host's list reaches it; a shorter list takes its default,
// so hosts written for the required rows alone work as they always have.
inline constexpr std::array<THostValue, 19> kHostValues{{
    {0, "title", THostValueKind::Text, "Título", "Identificação do cliente", 0},
    {1, "", THostValueKind::Unread, "não lido", nullptr, 0},
    {2, "", THostValueKind::Unread, "não lido", nullptr, 0},
    {3, "", THostValueKind::Unread, "não lido", nullptr, 0},
    {4, "", THostValueKind::Unread, "não lido", nullptr, 0},
    {5, "", THostValueKind::Unread, "não lido", nullptr, 0},
    {6, "", THostValueKind::Unread, "não lido", nullptr, 0},
    {7, "tef", THostValueKind::Text, "Caminho: \"S\" (com 11 \"T\") usa o PinPad", "N", 0},
    {8, "busyValue1", THostValueKind::Integer, "Indicador de espera: 3º argumento", nullptr, 0},
    {9, "busyValue2", THostValueKind::Integer, "Indicador de espera: 4º argumento", nullptr, 0},
    {10, "timedStatusDialogs", THostValueKind::Integer, "Diálogos de status: ≠ 0 fecham em 5 s", nullptr, 0},
    {11, "pinpad", THostValueKind::Text, "Caminho: \"T\" (com 7 \"S\") usa o PinPad", "F", 0},
    {12, "pinpadText1", THostValueKind::Text, "PinPad: texto 1", "", 0},
    {13, "pinpadText2", THostValueKind::Text, "PinPad: texto 2", "", 0},
    {14, "pinpadText3", THostValueKind::Text, "PinPad: texto 3", "", 0},
    {15, "pinpadText4", THostValueKind::Text, "PinPad: texto 4", "", 0},
    {16, "pinpadText5", THostValueKind::Text, "PinPad: texto 5", "", 0},
    {17, "groupedEntry", THostValueKind::Flag, "Opcional: \"S\" mostra o número em grupos (529.982.247-25)", nullptr, 0,
     true},
    {18, "highContrast", THostValueKind::Flag, "Opcional: \"S\" usa o visual de alto contraste", nullptr, 0, true},
}};

// Each row sits at its own index; a read value has a name of its own; an
// optional row is read, and no required row follows it.
static_assert([] {
  for (std::size_t i = 0; i < kHostValues.size(); ++i) {
    const THostValue& value = kHostValues[i];
    if (value.index != static_cast<int>(i)) return false;
    if (value.optional && value.kind == THostValueKind::Unread) return false;
    if (i > 0 && kHostValues[i - 1].optional && !value.optional) return false;
    if ((value.kind == THostValueKind::Unread) != std::string_view(value.name).empty()) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (!std::string_view(value.name).empty() && std::string_view(value.name) == kHostValues[j].name) return false;
  }
  return true;
}());

// The fewest values a host may pass: the required rows.
inline constexpr int kHostValueCount = [] {
  int required = 0;
  for (const THostValue& value : kHostValues) required += !value.optional;
  return required;
}();

// The position of the value called `name`; a name the table lacks does not compile.
consteval int HostValueIndex(std::string_view name) {
  for (const THostValue& value : kHostValues)
    if (!name.empty() && name == value.name) return value.index;
  throw "no host value of that name";
}

// The list of kHostValueCount values that the demo till, the tests, the
// benchmarks and the fuzzers pass: each read value its default, of its kind,
// the unread ones empty; with `optional`, the optional values too.
inline std::vector<Variant> DefaultHostValues(bool optional = false) {
  std::vector<Variant> values(optional ? kHostValues.size() : static_cast<std::size_t>(kHostValueCount));
  for (const THostValue& value : kHostValues) {
    if (static_cast<std::size_t>(value.index) >= values.size()) break;
    Variant& slot = values[static_cast<std::size_t>(value.index)];
    if (value.kind == THostValueKind::Text) slot = Variant(AnsiString::FromUtf8(value.text));
    if (value.kind == THostValueKind::Integer) slot = Variant(value.integer);
    if (value.kind == THostValueKind::Flag) slot = Variant(AnsiString(value.integer != 0 ? "S" : "N"));
  }
  return values;
}

}  // namespace Cli_Mox04526
