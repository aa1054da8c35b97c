#include "form/EntryDisplay.h"

#include <string>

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

void ShowEntry(TfrmDadosRuvo& form, const AnsiString& typed) {
  const bool grouped = GroupedEntry(form);
  // Set before the caption: the label announces its new text with it.
  SetSpokenText(*form.lblClienteRuvo, QString::fromLatin1(validation::Grouped(typed.bytes(), !grouped)));
  form.lblClienteRuvo->SetCaption(grouped ? AnsiString(validation::Grouped(typed.bytes())) : typed);
}
