#pragma once

#include <functional>

#include "MensagemArgs.h"
#include "host/CmnExport.h"

// The host's side of Mensagem: a function that shows the dialog and returns
// its answer. Installed, it replaces the built-in dialog for every call
// (arguments already checked); an error it raises reaches Mensagem's caller.
using TMensagemPresenter = std::function<bool(const MensagemArgs& Args)>;

// An empty function restores the built-in dialog.
CMN_API void SetMensagemPresenter(TMensagemPresenter presenter);
