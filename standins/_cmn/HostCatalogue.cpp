/*
 * Looks up the till's own message texts by key, in a small table converted from UTF-8 once.
 */
#include "HostCatalogue.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {
// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::pair<AnsiString, AnsiString>>& Entries() {
  static const auto entries = [] {
    constexpr std::pair<std::string_view, std::string_view> utf8[] = {
        {"AGUAR_CPF", "Aguardando digitação do CPF/CNPJ no PinPad..."},
        {"IP_INV", "Endereço IP do servidor TEF inválido."},
        {"LOJA_INV", "Código da loja ou do terminal TEF inválido."},
        {"ERRO_INI", "Erro ao iniciar a comunicação com o TEF."},
        {"NAO_TEF", "O TEF não está habilitado neste caixa."},
        {"NAO_CLISITEF", "Biblioteca cliente do TEF não encontrada."},
    };
    std::vector<std::pair<AnsiString, AnsiString>> list;
    for (const auto& [key, text] : utf8) list.emplace_back(AnsiString::FromUtf8(key), AnsiString::FromUtf8(text));
    return list;
  }();
  return entries;
}
}  // namespace

// Scans in table order; for an unknown key, text keeps what the caller had in it.
bool HostCatalogueText(const AnsiString& key, AnsiString& text) {
  for (const auto& [k, t] : Entries())
    if (k == key) {
      text = t;
      return true;
    }
  return false;
}
