#include "form/AccessibleNames.h"

#include "vcl/TComponent.h"
#include "vcl/TLabel.h"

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

void NameKeysForAssistiveTechnology(const TComponent& owner) {
  for (const KeyName& k : kKeyNames)
    if (auto* key = dynamic_cast<QWidget*>(owner.FindComponent(AnsiString(k.key))))
      key->setAccessibleName(QString::fromUtf8(k.name));
}

void NameEntryForAssistiveTechnology(TLabel& entry, const AnsiString& title, const AnsiString& prompt) {
  entry.setAccessibleName((title.IsEmpty() ? prompt : title).ToUnicode());
}
