#include "form/EntryDisplay.h"

#include <string>

#include "form/AccessibleNames.h"
#include "form/TfrmDadosRuvo.h"
#include "validation/IdentifierKinds.h"
#include "vcl/AccessibleName.h"

namespace {
// A dynamic property, as the form class's layout is part of the package's ABI.
constexpr const char* kGroupedProperty = "moxGroupedEntry";
}  // namespace

void SetGroupedEntry(TfrmDadosRuvo& form, bool grouped) {
  form.setProperty(kGroupedProperty, grouped);
}

bool GroupedEntry(const TfrmDadosRuvo& form) {
  return form.property(kGroupedProperty).toBool();
}

AnsiString EntryText(const TfrmDadosRuvo& form) {
  const std::string& shown = form.lblClienteRuvo->Caption().bytes();
  if (!GroupedEntry(form)) return form.lblClienteRuvo->Caption();
  std::string typed;
  for (char c : shown)
    if (validation::AnyKindAdmits(c)) typed += c;
  return AnsiString(typed);
}

QString SpokenEntry(const AnsiString& typed) {
  // Separators come out as spaces, one between groups.
  const std::string groups = validation::Grouped(typed.bytes(), true);
  QString spoken;
  bool newGroup = false;
  for (char c : groups) {
    if (c == ' ') {
      newGroup = !spoken.isEmpty();
      continue;
    }
    if (!spoken.isEmpty()) spoken += QLatin1String(newGroup ? ", " : " ");
    spoken += QLatin1Char(c);
    newGroup = false;
  }
  return spoken;
}

void ShowEntry(TfrmDadosRuvo& form, const AnsiString& typed) {
  const QString spoken = SpokenEntry(typed);
  const AnsiString shown = GroupedEntry(form) ? AnsiString(validation::Grouped(typed.bytes())) : typed;
  if (shown == form.lblClienteRuvo->Caption()) return;
  // Set before the caption: the label tells its new text with it.
  SetSpokenText(*form.lblClienteRuvo, spoken);
  form.lblClienteRuvo->SetCaption(shown);
  AnnounceEntry(form, spoken);
}
