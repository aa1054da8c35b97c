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
}  // namespace

void NameKeysForAssistiveTechnology(TfrmDadosRuvo& form) {
  for (const KeyName& k : kKeyNames)
    if (auto* key = dynamic_cast<QWidget*>(form.FindComponent(AnsiString(k.key))))
      key->setAccessibleName(QString::fromUtf8(k.name));
}

void NameEntryForAssistiveTechnology(TfrmDadosRuvo& form) {
  const AnsiString& name = form.FTitulo.IsEmpty() ? form.lblTexto->Caption() : form.FTitulo;
  form.lblClienteRuvo->setAccessibleName(name.ToUnicode());
}
