/*
 * Converts the host's list once into texts and integers stored under each row's own index, so
 * later queries never go back to the host's variants. A Text or Integer conversion that throws
 * leaves Read at once, and the caller gets no half-filled object; a flag cannot fail.
 */
#include "capture/TCaptureParams.h"

#include <cstdint>
#include <string>

#include "capture/CaptureErrors.h"
#include "rtl/SysUtils.h"

namespace Cli_Mox04526 {

namespace {
// The count a person reads: an index below -1 (INT32_MIN, say) is no list at all.
std::string ReceivedCount(int64_t count) {
  // Each result completes "recebido": 16 gives "recebidos 16 valores", 1 gives "recebido 1 valor".
  if (count <= 0) return " nenhum valor";
  if (count == 1) return " 1 valor";
  return "s " + std::to_string(count) + " valores";
}
}  // namespace

TCaptureParams TCaptureParams::Read(const Variant* Params, int Params_High) {
  // Params_High is the last index, so 17 required rows need at least 16. The count is widened
  // before adding 1, which would overflow at INT_MAX.
  if (!Params || Params_High < kHostValueCount - 1)
    throw ECaptureTooFewValues(AnsiString::FromUtf8("A lista de parâmetros deve ter pelo menos " +
                                                    std::to_string(kHostValueCount) + " valores (recebido" +
                                                    ReceivedCount(Params ? int64_t{Params_High} + 1 : 0) + ")"));
  TCaptureParams converted;
  for (const THostValue& value : kHostValues) {
    const auto i = static_cast<std::size_t>(value.index);
    // With Params_High 16, row 17 takes its default and Params[17], past the host's array, is
    // never touched.
    if (value.optional && value.index > Params_High) {
      converted.integers_[i] = value.integer;
      if (value.kind == THostValueKind::Text) converted.texts_[i] = AnsiString::FromUtf8(value.text);
      continue;
    }
    switch (value.kind) {
      case THostValueKind::Unread: break;
      case THostValueKind::Text: converted.texts_[i] = Params[i].ToAnsiString(); break;
      case THostValueKind::Integer: converted.integers_[i] = Params[i].ToInt32(); break;
      case THostValueKind::Flag: converted.integers_[i] = ReadFlag(Params[i]); break;
    }
  }
  return converted;
}

bool TCaptureParams::ReadFlag(const Variant& value) noexcept {
  try {
    switch (value.VarType()) {
      case varBoolean: return value.ToInt32() != 0;
      // Any width: an integer past 32 bits is still not 0.
      case varSmallint:
      case varInteger:
      case varByte:
      case varInt64: return value.ToAnsiString() != AnsiString("0");
      case varString:
      case varOleStr: {
        const AnsiString text = value.ToAnsiString();
        // The match is exact: "S " or "sim" leaves the flag off.
        return text == AnsiString("S") || text == AnsiString("s") || text == AnsiString("1");
      }
      default: return false;
    }
  } catch (...) {
    return false;
  }
}

bool TCaptureParams::GroupsEntry() const {
  return Flag(HostValueIndex("groupedEntry"));
}

bool TCaptureParams::HighContrast() const {
  return Flag(HostValueIndex("highContrast"));
}

bool TCaptureParams::ChoosesPinpad() const {
  // Both must match, capitals only: "s" turns a flag on but does not choose the PIN pad.
  return Text(HostValueIndex("tef")) == AnsiString("S") && Text(HostValueIndex("pinpad")) == AnsiString("T");
}

}  // namespace Cli_Mox04526
