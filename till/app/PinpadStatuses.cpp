/*
 * Holds the fixed table that pairs PIN-pad status codes with their Portuguese meanings; the table
 * is static, so the span handed out stays valid after the function returns.
 */
#include "PinpadStatuses.h"

std::span<const PinpadStatus> PinpadStatuses() {
  static constexpr PinpadStatus kStatuses[] = {
      {0, "CPF/CNPJ digitado no PinPad"},
      {1, "Endereço IP do servidor TEF inválido"},
      {2, "Código da loja inválido"},
      {3, "Código do terminal inválido"},
      {4, "PinPad ocupado"},
      {5, "Digitação cancelada pelo cliente"},
      {6, "Erro ao iniciar a comunicação com o TEF"},
      {7, "Erro ao iniciar o PinPad"},
      {8, "TEF não habilitado neste caixa"},
      {9, "Tempo de digitação esgotado"},
      {10, "Biblioteca cliente do TEF não encontrada"},
  };
  return kStatuses;
}
