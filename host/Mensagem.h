#pragma once

#include <cstdint>

#include "host/CmnExport.h"
#include "rtl/AnsiString.h"

// A data set the host's dialog may list; the module always passes none.
class TClientDataSet;

// Kind of a Mensagem dialog: its icon and, unless argument (4) asks for
// Sim/Não, its buttons.
enum TTipoMsg : int32_t {
  tmInformacao = 0,  // "OK"
  tmPergunta = 1,    // "Sim" (true) and "Não" (false)
  tmAviso = 2,       // "OK"
  tmErro = 3,        // "OK"
};

// The host's modal dialog. Arguments by position, as _cmn reads them:
//  (1) Texto    the message.
//  (2) Detalhe  a second, smaller line under the message; empty for none.
//  (3) Bipe     "S" sounds the bell when the dialog opens.
//  (4) SimNao   "S" shows "Sim"/"Não" whatever the kind.
//  (5) Tipo     see TTipoMsg.
//  (6) Padrao   "N" makes "Não" the default of a Sim/Não dialog; otherwise "Sim" is.
//  (7) Titulo   a title line above the message; empty for none.
//  (8) Tempo    seconds after which the dialog closes with its default answer; 0 never.
//  (9) Dados    a data set for the dialog to list; the module passes none.
// "S" and "N" are compared without regard to case. Returns true for "Sim"
// and "OK", false for "Não". Enter presses the default button, Esc "Não" or
// "OK"; a held key's repeats press nothing. A kind outside TTipoMsg or a
// negative time raises Exception before anything is shown; with no
// QApplication to show the dialog, EInvalidOperation.
CMN_API bool Mensagem(const AnsiString& Texto, const AnsiString& Detalhe, const AnsiString& Bipe,
                      const AnsiString& SimNao, TTipoMsg Tipo, const AnsiString& Padrao, const AnsiString& Titulo,
                      int32_t Tempo, TClientDataSet* Dados);
