#pragma once

#include <cstdint>

#include "host/Mensagem.h"
#include "rtl/AnsiString.h"

// The nine arguments of one Mensagem call, as a presenter receives them
// (their meaning: host/Mensagem.h).
struct MensagemArgs {
  AnsiString Texto;
  AnsiString Detalhe;
  AnsiString Bipe;
  AnsiString SimNao;
  TTipoMsg Tipo = tmInformacao;
  AnsiString Padrao;
  AnsiString Titulo;
  int32_t Tempo = 0;
  TClientDataSet* Dados = nullptr;
};
