/*
 * Plays the host for the capture module by filling the global hooks the module calls. Each hook
 * logs its call first, then shows a window or answers from the settings, depending on the
 * presentation and the PIN pad's kind. The hooks hold a pointer to this object, so it must stay in
 * place while they are set, and the log must outlive it; the destructor empties them all.
 */
#include "HostServices.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include "BusyIndicator.h"
#include "CaptureLog.h"
#include "FiscalReportsDialog.h"
#include "ParamValue.h"
#include "PinpadWindow.h"
#include "_cmn/MensagemPresenter.h"
#include "host/Mensagem.h"
#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "vcl/EventGuard.h"
#include "vcl/TForm.h"

namespace {
// Tells the log when a form of the layer (the module's) shows, wherever in
// the module's call that happens.
class FormShowWatch : public QObject {
 public:
  // Filtering on the application sees events of every object on its thread, so no form needs to be
  // known beforehand; the QApplication must already exist.
  explicit FormShowWatch(CaptureLog& log) : log_(log) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* form = dynamic_cast<TForm*>(watched); form && form->isWindow()) log_.FormShown();
    // False lets the event travel on; true would swallow it.
    return false;
  }

 private:
  CaptureLog& log_;
};
}  // namespace

HostServices::HostServices(CaptureLog& log, Presentation presentation, void* package)
    : log_(log), presentation_(presentation), package_(package), formWatch_(std::make_unique<FormShowWatch>(log)) {
  InstallMensagemPresenter();
  SetExceptionPresenter([this](const Exception& e) {
    log_.Dialog(e.Message());
    if (presentation_ == Presentation::OnScreen) {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"), e.Message().ToUnicode(), QMessageBox::Ok);
      box.exec();
    }
  });
  AtivaProcesso = [this](TComponent*, const AnsiString& text, int32_t a, int32_t b) {
    log_.BusyOn(text, a, b);
    if (presentation_ == Presentation::OnScreen) {
      // Exists on screen only, so busy_ is null in scripted runs and the PIN pad hook tests it
      // before use.
      busy_ = std::make_unique<BusyIndicator>(package_, text.ToUnicode());
      busy_->show();
    }
  };
  DesativaProcesso = [this] {
    log_.BusyOff();
    busy_.reset();
  };
  DigitaCpfPinpad = [this](const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                           const AnsiString& t5, int32_t value, Variant& retorno) {
    log_.Pinpad(t1, t2, t3, t4, t5, value);
    // The PIN pad's kind decides here, not the presentation. Closing the window without accepting
    // gives status 5. Elements 0 and 2 of retorno are written and element 1 is left as it came.
    if (pinpad_.kind == PinpadBehaviour::Kind::Window) {
      PinpadWindow window({t1.ToUnicode(), t2.ToUnicode(), t3.ToUnicode(), t4.ToUnicode(), t5.ToUnicode()});
      // The waiting text stays readable beside the PIN pad.
      if (busy_) window.StandClearOf(busy_->frameGeometry());
      const bool entered = window.exec() == QDialog::Accepted;
      const int32_t status = entered ? 0 : 5;
      const AnsiString digits = AnsiString::FromUnicode(window.Digits());
      retorno[0] = Variant(status);
      retorno[2] = Variant(digits);
      log_.PinpadReturned(std::to_string(status), digits);
      return;
    }
    Pinpad(retorno);
  };
  RelFiscais = [this](TComponent* form, TObject*, Word&) {
    log_.FiscalReports();
    if (presentation_ == Presentation::OnScreen) {
      // A form that is not a widget casts to null, and the dialog then opens without a parent.
      FiscalReportsDialog dialog(dynamic_cast<QWidget*>(form));
      dialog.exec();
    }
  };
}

// A hook left set would call into a destroyed object.
HostServices::~HostServices() {
  SetMensagemPresenter(nullptr);
  SetExceptionPresenter(nullptr);
  AtivaProcesso = nullptr;
  DesativaProcesso = nullptr;
  DigitaCpfPinpad = nullptr;
  RelFiscais = nullptr;
}

void HostServices::InstallMensagemPresenter() {
  SetMensagemPresenter([this](const MensagemArgs& m) {
    log_.Dialog(m.Texto);
    const bool question = m.Tipo == tmPergunta || m.SimNao == AnsiString("S");
    // Scripted runs show nothing: a question without a preset answer counts as no, and a plain
    // message returns true.
    if (presentation_ == Presentation::Scripted) return question ? answer_.value_or(false) : true;
    if (question && answer_) {
      log_.Answered(*answer_);
      return *answer_;
    }
    // The built-in dialog shows it: step aside for this one call.
    SetMensagemPresenter(nullptr);
    // Puts the presenter back on return and on an exception alike; otherwise later messages would
    // miss the log.
    struct Reinstall {
      HostServices* host;
      ~Reinstall() { host->InstallMensagemPresenter(); }
    } reinstall{this};
    const bool answered = Mensagem(m.Texto, m.Detalhe, m.Bipe, m.SimNao, m.Tipo, m.Padrao, m.Titulo, m.Tempo, m.Dados);
    if (question) {
      // Records only answers given in the dialog, not preset ones.
      screenAnswer_ = answered;
      log_.Answered(answered);
    }
    return answered;
  });
}

void HostServices::Pinpad(Variant& retorno) {
  const auto status = PinpadStatusValue(pinpad_.status);
  const auto text = ParseParamValue("s:" + pinpad_.text);
  // Checked before the error kind, so a simulated error also needs a status that parses. The text
  // then becomes the exception's message and retorno stays untouched.
  if (!status || !text) throw Exception(AnsiString::FromUtf8("PinPad simulado: resposta inválida"));
  if (pinpad_.kind == PinpadBehaviour::Kind::Error) throw Exception(text->ToAnsiString());
  retorno[0] = *status;
  retorno[2] = *text;
  log_.PinpadReturned(pinpad_.status, text->ToAnsiString());
}
