#include "capture/Cli_Mox04526.h"

#include <QApplication>
#include <QImage>
#include <QThread>

#include <atomic>
#include <utility>

#include "capture/PinpadCapture.h"
#include "capture/TCaptureParams.h"
#include "form/EntryDisplay.h"
#include "form/HighContrast.h"
#include "form/TfrmDadosRuvo.h"
#include "rtl/SysUtils.h"
#include "vcl/ModalStop.h"

namespace Cli_Mox04526 {

TfrmDadosRuvo* frmDadosRuvo = nullptr;

namespace {
// Written on the interface's thread only; a call from another thread is
// refused before it is read, and an atomic makes even that read safe.
std::atomic<bool> capturing{false};

// Marks a capture in progress for the length of one call.
class TCaptureScope {
 public:
  TCaptureScope() { capturing = true; }
  ~TCaptureScope() { capturing = false; }
  TCaptureScope(const TCaptureScope&) = delete;
  TCaptureScope& operator=(const TCaptureScope&) = delete;
};

// The form is a window of the application it was created under and cannot
// outlive it: the application takes the form's window down with it, and a
// later application would never show the form. So the form goes while its
// application is still whole (post routines run first when it is
// destroyed), and the next call creates a new one. A form still showing is
// only let go of; the call showing it holds it to its end.
void ReleaseFormWithApplication() {
  TfrmDadosRuvo* form = std::exchange(frmDadosRuvo, nullptr);
  if (form && !capturing) delete form;
}

// The routine's code leaves with the package.
struct TFormReleaseRegistration {
  ~TFormReleaseRegistration() { qRemovePostRoutine(ReleaseFormWithApplication); }
} formReleaseRegistration;

TfrmDadosRuvo* CreateForm() {
  auto* form = new TfrmDadosRuvo(nullptr);
  qAddPostRoutine(ReleaseFormWithApplication);
  // A host that deletes its windows itself takes the form with them.
  QObject::connect(form, &QObject::destroyed, [form] {
    if (frmDadosRuvo == form) frmDadosRuvo = nullptr;
  });
  return form;
}

// The host calls on its interface thread, one call at a time; a host that
// breaks that gets a clear error before anything is touched. The thread
// comes first: nothing else may be read from another thread.
void RefuseUnlessCallable() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() != app->thread())
    throw ECaptureWrongThread(AnsiString::FromUtf8("A captura só pode ser chamada na thread da interface do caixa"));
  if (!qobject_cast<QApplication*>(app))
    throw ECaptureNoApplication(AnsiString::FromUtf8("Não há aplicação Qt para exibir o formulário de captura"));
  if (capturing)
    throw ECaptureBusy(AnsiString::FromUtf8("Já existe uma captura de identificação do cliente em andamento"));
}

// What only a form's first display does: its native window made (hidden,
// as every display makes it before the show), the controls' first paints (a
// key keeps its face from its second paint on, a label its text's layout)
// and the glyphs of their fonts, drawn twice into an image no one sees.
void PrepareFirstDisplay(TfrmDadosRuvo& form) {
  form.winId();
  QImage unseen(form.size(), QImage::Format_ARGB32_Premultiplied);
  for (int pass = 0; pass < 2; ++pass) form.render(&unseen);
}
}  // namespace

void PreparaDadosRuvo() {
  RefuseUnlessCallable();
  if (frmDadosRuvo) return;
  frmDadosRuvo = CreateForm();
  PrepareFirstDisplay(*frmDadosRuvo);
}

void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno) {
  // The values must be those of capture/HostValues.h; checked after the
  // thread, before the form is touched.
  RefuseUnlessCallable();
  TCaptureScope scope;
  // Inert inside a scope of its caller's (the C interface's), which then decides.
  TModalStopScope stoppable;
  stoppable.Watch();
  const TCaptureParams p = TCaptureParams::Read(Params, Params_High);

  // The default look is always the resource's own: a form that took the
  // high-contrast look is made anew for it. Nothing else changes a form's
  // colours, so one made (or prepared) in the default look takes the other.
  if (frmDadosRuvo && HasHighContrast(*frmDadosRuvo) && !p.HighContrast()) delete frmDadosRuvo;
  if (!frmDadosRuvo) frmDadosRuvo = CreateForm();
  if (p.HighContrast()) ApplyHighContrast(*frmDadosRuvo);
  // The reset reads only Params[0]: it gets the title as converted above.
  const Variant title(p.Text(HostValueIndex("title")));
  frmDadosRuvo->InicializaForm(&title, 0);
  SetGroupedEntry(*frmDadosRuvo, p.GroupsEntry());

  Variant RetornoPinpad = VarArrayCreate(0, 9, varVariant);

  // A stopped capture leaves the host's value, whatever the path stored on its way out.
  const AnsiString before = Retorno;
  try {
    if (p.ChoosesPinpad())
      CapturaNoPinpad(*frmDadosRuvo, p, RetornoPinpad, Retorno);
    else
      CapturaNoFormulario(*frmDadosRuvo, Retorno);
  } catch (const Exception&) {
    if (!ModalStopRequested()) throw;
  }
  if (ModalStopRequested()) {
    Retorno = before;
    throw ECaptureStopped(AnsiString::FromUtf8("A captura foi encerrada pelo caixa (PararCaptura)"));
  }
}

void PararCaptura() noexcept {
  RequestModalStop();
}

}  // namespace Cli_Mox04526

extern "C" void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno)
    __attribute__((alias("_ZN12Cli_Mox0452613CriaDadosRuvoEPK7VariantiR10AnsiString")));
extern "C" void PreparaDadosRuvo() __attribute__((alias("_ZN12Cli_Mox0452616PreparaDadosRuvoEv")));
extern "C" void PararCaptura() noexcept __attribute__((alias("_ZN12Cli_Mox0452612PararCapturaEv")));
