#include "form/AccessibleNames.h"

#include "vcl/AccessibleName.h"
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

// The window's title when the host passes none: task lists and compositors
// show it, and a compositor rule may match it (docs/wayland/sway.conf).
constexpr const char* kUntitledWindow = "Identificação do cliente";  // UTF-8

// What the form says as it changes (UTF-8).
constexpr const char* kOn = "ligado";
constexpr const char* kOff = "desligado";
constexpr const char* kEmptyEntry = "vazio";
constexpr const char* kAccepted = "Aceito:";
constexpr const char* kRefused = "recusado";
}  // namespace

void NameKeysForAssistiveTechnology(const TComponent& owner) {
  for (const KeyName& k : kKeyNames)
    if (auto* key = dynamic_cast<QWidget*>(owner.FindComponent(AnsiString(k.key))))
      key->setAccessibleName(QString::fromUtf8(k.name));
}

void NameEntryForAssistiveTechnology(TLabel& entry, const AnsiString& title, const AnsiString& prompt) {
  entry.setAccessibleName((title.IsEmpty() ? prompt : title).ToUnicode());
}

AnsiString WindowTitle(const AnsiString& title) {
  return title.IsEmpty() ? AnsiString::FromUtf8(kUntitledWindow) : title;
}

void AnnounceToggle(QWidget& form, const AnsiString& key, bool on) {
  AnnounceToAssistiveTechnology(form, key.ToUnicode() + QLatin1Char(' ') + QString::fromUtf8(on ? kOn : kOff));
}

void AnnounceEntry(QWidget& form, const QString& spoken) {
  AnnounceToAssistiveTechnology(form, spoken.isEmpty() ? QString::fromUtf8(kEmptyEntry) : spoken);
}

void AnnounceRefused(QWidget& form) {
  AnnounceToAssistiveTechnology(form, QString::fromUtf8(kRefused));
}

void AnnounceAccepted(QWidget& form, std::string_view kind, const QString& spoken) {
  AnnounceToAssistiveTechnology(form, QString::fromUtf8(kAccepted) + QLatin1Char(' ') +
                                          QString::fromUtf8(kind.data(), qsizetype(kind.size())) + QLatin1Char(' ') +
                                          spoken);
}
