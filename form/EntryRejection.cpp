#include "form/EntryRejection.h"

#include <string>

#include "host/CmnChecks.h"
#include "host/TMessages.h"
#include "rtl/SysUtils.h"
#include "validation/IdentifierKinds.h"

void RejeitaEntrada(const TMessages& catalogue, const AnsiString& titulo, validation::Rejection reason) {
  for (const TRejectionDialog& row : kRejectionDialogs)
    if (row.reason == reason) {
      Mensagem(catalogue.Msg(AnsiString(row.key)), AnsiString(), AnsiString("N"), AnsiString("N"), row.kind,
               AnsiString(), titulo, 0, nullptr);
      Abort();
    }
  // Reached only when no row matches, because Abort() never returns to the loop.
  throw Exception(AnsiString("RejeitaEntrada: motivo ") + AnsiString(std::to_string(static_cast<int>(reason))));
}

void ValidaEntrada(const TMessages& catalogue, const AnsiString& titulo, const AnsiString& text) {
  const validation::Rejection reason = validation::CheckIdentifier(text, {CPFOk, CGCOk});
  if (reason != validation::Rejection::None) RejeitaEntrada(catalogue, titulo, reason);
}
