#include "capture/TCaptureParams.h"

#include <string>

#include "rtl/SysUtils.h"

namespace Cli_Mox04526 {

TCaptureParams TCaptureParams::Read(const Variant* Params, int Params_High) {
  if (!Params || Params_High < kHostValueCount - 1)
    throw Exception(AnsiString::FromUtf8("A lista de parâmetros deve ter pelo menos " +
                                         std::to_string(kHostValueCount) + " valores (recebidos " +
                                         std::to_string(Params ? Params_High + 1 : 0) + ")"));
  TCaptureParams converted;
  for (const THostValue& value : kHostValues) {
    const auto i = static_cast<std::size_t>(value.index);
    switch (value.kind) {
      case THostValueKind::Unread: break;
      case THostValueKind::Text: converted.texts_[i] = Params[i].ToAnsiString(); break;
      case THostValueKind::Integer: converted.integers_[i] = Params[i].ToInt32(); break;
    }
  }
  return converted;
}

bool TCaptureParams::ChoosesPinpad() const {
  return Text(HostValueIndex("tef")) == AnsiString("S") && Text(HostValueIndex("pinpad")) == AnsiString("T");
}

}  // namespace Cli_Mox04526
