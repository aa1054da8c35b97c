// The till that docs/TILL-MAKERS.md shows, put together from its blocks
// (docs_snippets_test.sh writes each into snippets/NAME.inc), with a person
// at the till: a wrong CPF turned down and a card typed on the form, a CPF
// on the PIN pad, and a call the module refuses.
#include "snippets/includes.inc"

#include "PersonAtTheTill.h"

namespace {
// "Identificação" as the host's dialogs and the PIN pad must get it: one
// Windows-1252 byte for each of "ç" and "ã", never the two bytes of UTF-8
// (which would show as "IdentificaÃ§Ã£o").
const char* const kTitle1252 = "Identifica\xE7\xE3o";

bool ExpectDialogTitle(const char* what, TTipoMsg kind) {
  const std::vector<MensagemArgs>& dialogs = TillShowed().dialogs;
  if (dialogs.size() != 1 || dialogs[0].Tipo != kind) {
    std::printf("%s: FAILED, %zu dialogs shown, want one of kind %d\n", what, dialogs.size(), int(kind));
    return false;
  }
  return Expect(what, dialogs[0].Titulo, kTitle1252);
}
}  // namespace

int main(int argc, char** argv) {
#include "snippets/load.inc"
#include "snippets/procedures.inc"
#include "snippets/prepare.inc"
  AnswerYes();
  // 123.456.789-00 has wrong check digits; Delete clears it.
  TypeWhenShown("12345678900\r\x7f" "6298970123456784\r");
#include "snippets/call.inc"
  bool ok = Expect("a card typed on the form", retorno, "6298970123456784");
  ok = Expect("the title in Windows-1252", params[0].ToAnsiString(), kTitle1252) && ok;
  ok = ExpectDialogTitle("the rejection dialog's title", tmErro) && ok;
  ok = Expect("the form's window title", AnsiString::FromUnicode(TillShowed().formTitle), kTitle1252) && ok;

  TillShowed().dialogs.clear();
  params[7] = Variant(AnsiString("S"));  // the PIN-pad path: DigitaCpfPinpad above reads the CPF
  params[11] = Variant(AnsiString("T"));
#include "snippets/catch.inc"
  ok = Expect("the CPF read on the PIN pad", retorno, "12345678909") && ok;
  ok = ExpectDialogTitle("the PIN-pad question's title", tmPergunta) && ok;

  params.resize(16);  // too few values: refused, and retorno keeps its value
#include "snippets/catch.inc"
  ok = Expect("a call the module refuses", retorno, "12345678909") && ok;
  std::printf("%s\n", ok ? "my_till: all as the docs say" : "my_till: FAILED");
  return ok ? 0 : 1;
}
