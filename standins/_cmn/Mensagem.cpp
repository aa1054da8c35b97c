#include "host/Mensagem.h"

#include <string>

#include "MensagemPresenter.h"
#include "TMensagemDialog.h"
#include "rtl/Exception.h"

namespace {
TMensagemPresenter& Presenter() {
  static TMensagemPresenter presenter;
  return presenter;
}
}  // namespace

void SetMensagemPresenter(TMensagemPresenter presenter) {
  Presenter() = std::move(presenter);
}

bool Mensagem(const AnsiString& Texto, const AnsiString& Detalhe, const AnsiString& Bipe, const AnsiString& SimNao,
              TTipoMsg Tipo, const AnsiString& Padrao, const AnsiString& Titulo, int32_t Tempo, TClientDataSet* Dados) {
  if (Tipo < tmInformacao || Tipo > tmErro)
    throw Exception(AnsiString::FromUtf8("Mensagem: tipo de mensagem inválido (" +
                                         std::to_string(static_cast<int32_t>(Tipo)) + ")"));
  if (Tempo < 0) throw Exception(AnsiString::FromUtf8("Mensagem: tempo negativo (" + std::to_string(Tempo) + " s)"));
  const MensagemArgs args{Texto, Detalhe, Bipe, SimNao, Tipo, Padrao, Titulo, Tempo, Dados};
  if (Presenter()) {
    // A copy, so a presenter that installs another finishes as itself.
    const TMensagemPresenter presenter = Presenter();
    return presenter(args);
  }
  // The built-in dialog lists no data set; a presenter receives Dados with the rest.
  return TMensagemDialog::Run(args);
}
