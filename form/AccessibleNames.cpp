#include "form/AccessibleNames.h"

#include "form/TfrmDadosRuvo.h"

namespace {
struct KeyName {
  const char* key;
  const char* name;  // UTF-8
};

// The keys that show no caption: five pictures and the space bar.
constexpr KeyName kKeyNames[] = {
    {"sbtSair", "Sair"},        {"sbtVoltar", "Voltar"}, {"sbtAvancar", "Avançar"},
    {"sbtBackSpace", "Apagar"}, {"sbtLimpar", "Limpar"}, {"sbtespaco", "Espaço"},
};

// The window's title when the host passes none: task lists and compositors
// show it, and a compositor rule may match it (docs/wayland/sway.conf).
constexpr const char* kUntitledWindow = "Identificação do cliente";  // UTF-8
}  // namespace

void NameKeysForAssistiveTechnology(TfrmDadosRuvo& form) {
  for (const KeyName& k : kKeyNames)
    if (auto* key = dynamic_cast<QWidget*>(form.FindComponent(AnsiString(k.key))))
      key->setAccessibleName(QString::fromUtf8(k.name));
  form.sbtShift->SetCheckable(true);
  form.sbtCapsLock->SetCheckable(true);
  form.lblClienteRuvo->SetShowsEntry(true);
  form.lblClienteRuvo->setAccessibleDescription(form.lblTexto->Caption().ToUnicode());
  form.SetAccessibleFocus(form.lblClienteRuvo);
}

void NameEntryForAssistiveTechnology(TfrmDadosRuvo& form) {
  const AnsiString& name = form.FTitulo.IsEmpty() ? form.lblTexto->Caption() : form.FTitulo;
  form.lblClienteRuvo->setAccessibleName(name.ToUnicode());
  form.SetCaption(form.FTitulo.IsEmpty() ? AnsiString::FromUtf8(kUntitledWindow) : form.FTitulo);
}

void ShowCaseKeys(TfrmDadosRuvo& form) {
  form.sbtShift->SetChecked(form.FShift);
  form.sbtCapsLock->SetChecked(form.FCapsLock);
}
