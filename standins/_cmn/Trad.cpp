/*
 * Holds the one installed form translator and runs it on request.
 */
#include "host/Trad.h"

#include "TradTranslator.h"
#include "rtl/Exception.h"

namespace {
TTradTranslator& Translator() {
  static TTradTranslator translator;
  return translator;
}
}  // namespace

void SetTradTranslator(TTradTranslator translator) {
  Translator() = std::move(translator);
}

void Trad(TComponent* Form) {
  if (!Form) throw Exception(AnsiString::FromUtf8("Trad: nenhum formulário para traduzir"));
  if (Translator()) {
    // The copy keeps the function alive if it calls SetTradTranslator while running.
    const TTradTranslator translator = Translator();
    translator(Form);
  }
}
