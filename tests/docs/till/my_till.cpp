// The till that docs/TILL-MAKERS.md shows, put together from its blocks
// (docs_snippets_test.sh writes each into snippets/NAME.inc), with a person
// at the till: a card typed on the form, a CPF on the PIN pad, and a call
// the module refuses.
#include "snippets/includes.inc"

#include "PersonAtTheTill.h"

int main(int argc, char** argv) {
#include "snippets/load.inc"
#include "snippets/procedures.inc"
  AnswerYes();
  TypeWhenShown("6298970123456784");
#include "snippets/call.inc"
  bool ok = Expect("a card typed on the form", retorno, "6298970123456784");
  // The title as the module shows it: Windows-1252, "ç" one byte 0xE7.
  ok = Expect("the title in Windows-1252", params[0].ToAnsiString(), "Identifica\xE7\xE3o") && ok;

  params[7] = Variant(AnsiString("S"));  // the PIN-pad path: DigitaCpfPinpad above reads the CPF
  params[11] = Variant(AnsiString("T"));
#include "snippets/catch.inc"
  ok = Expect("the CPF read on the PIN pad", retorno, "12345678909") && ok;

  params.resize(16);  // too few values: refused, and retorno keeps its value
#include "snippets/catch.inc"
  ok = Expect("a call the module refuses", retorno, "12345678909") && ok;
  std::printf("%s\n", ok ? "my_till: all as the docs say" : "my_till: FAILED");
  return ok ? 0 : 1;
}
