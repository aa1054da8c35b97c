#include "capture/PinpadCapture.h"

#include "capture/PinpadMessages.h"
#include "capture/TCaptureParams.h"
#include "form/TfrmDadosRuvo.h"
#include "host/Mensagem.h"
#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "vcl/ModalStop.h"

namespace Cli_Mox04526 {

namespace {
// The status dialog's key, or null where the status shows none.
const char* StatusKey(int32_t status) {
  for (const TPinpadStatusMessage& m : kPinpadStatusMessages)
    if (m.status == status) return m.key;
  return nullptr;
}
}  // namespace

void CapturaNoFormulario(TfrmDadosRuvo& form, AnsiString& Retorno) {
  form.ShowModal();
  Retorno = form.FRetorno;
}

void CapturaNoPinpad(TfrmDadosRuvo& form, const TCaptureParams& p, Variant& RetornoPinpad, AnsiString& Retorno) {
  const AnsiString empty;
  const AnsiString no("N");
  if (!Mensagem(form.msgPadrao->Msg(AnsiString(kPerguntaPinpad)), empty, no, AnsiString("S"), tmPergunta, empty,
                p.Text(HostValueIndex("title")), 0, nullptr)) {
    CapturaNoFormulario(form, Retorno);
    return;
  }
  // A stop asked for while the question showed calls no host procedure.
  if (ModalStopRequested()) return;

  AtivaProcesso(&form, AnsiString("        ") + form.msgPadrao->Msg(AnsiString(kAguardaPinpad)),
                p.Integer(HostValueIndex("busyValue1")), p.Integer(HostValueIndex("busyValue2")));
  // Once the indicator is on, it goes off on every way out of the PIN pad;
  // the PIN pad's own error is what reaches the host.
  if (ModalStopRequested()) {
    DesativaProcesso();
    return;
  }
  try {
    DigitaCpfPinpad(p.Text(HostValueIndex("pinpadText1")), p.Text(HostValueIndex("pinpadText2")),
                    p.Text(HostValueIndex("pinpadText3")), p.Text(HostValueIndex("pinpadText4")),
                    p.Text(HostValueIndex("pinpadText5")), 0, RetornoPinpad);
  } catch (...) {
    try {
      DesativaProcesso();
    } catch (...) {
    }
    throw;
  }
  DesativaProcesso();
  Retorno = RetornoPinpad[2].ToAnsiString();

  // Once the PIN-pad text is stored, any failure while its status is handled
  // hands the capture to the form instead.
  bool fallback = false;
  try {
    const Variant& status = RetornoPinpad[0];
    // A status the PIN pad left unset reports nothing, least of all success.
    if (status.IsEmpty() || status.IsNull())
      throw EVariantTypeCastError(AnsiString::FromUtf8("O PinPad não informou o status da captura"));
    if (status == 0) return;
    if (const char* key = StatusKey(status.ToInt32()))
      Mensagem(form.msgPadrao->Msg(AnsiString(key)), empty, no, no, kPinpadStatusKind, empty, empty,
               p.Integer(HostValueIndex("timedStatusDialogs")) != 0 ? 5 : 0, nullptr);
    CapturaNoFormulario(form, Retorno);
  } catch (...) {
    fallback = true;
  }
  if (fallback) CapturaNoFormulario(form, Retorno);
}

}  // namespace Cli_Mox04526
