#pragma once

#include <cstdint>

#include "host/Mensagem.h"

namespace Cli_Mox04526 {

// The catalogue keys the PIN-pad path asks the form's msgPadrao for; the
// texts are the form resource's and the host's catalogue's.
inline constexpr const char kPerguntaPinpad[] = "INF_CPF";   // the yes/no question
inline constexpr const char kAguardaPinpad[] = "AGUAR_CPF";  // the busy indicator's text

// The status dialog for each PIN-pad status that shows one (every status not
// listed shows none), and the dialog's kind.
struct TPinpadStatusMessage {
  int32_t status;
  const char* key;
};
inline constexpr TPinpadStatusMessage kPinpadStatusMessages[] = {
    {1, "IP_INV"},   {2, "LOJA_INV"}, {3, "LOJA_INV"},      {6, "ERRO_INI"},
    {7, "ERRO_INI"}, {8, "NAO_TEF"},  {10, "NAO_CLISITEF"},
};
inline constexpr TTipoMsg kPinpadStatusKind = tmErro;

}  // namespace Cli_Mox04526
