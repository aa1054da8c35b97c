#pragma once

#include "host/Mensagem.h"
#include "rtl/AnsiString.h"
#include "validation/Rejection.h"

class TMessages;

// What the form shows for each reason it turns an entry down: the catalogue
// key of the text (the form resource's msgPadrao holds the texts) and the
// dialog's kind. A new reason is a row here and its text in the resource.
struct TRejectionDialog {
  validation::Rejection reason;
  const char* key;
  TTipoMsg kind;
};

inline constexpr TRejectionDialog kRejectionDialogs[] = {
    {validation::Rejection::EmptyEntry, "RUVO_INF", tmErro},
    {validation::Rejection::InvalidCard, "RUVO_INV", tmErro},
    {validation::Rejection::InvalidCpfOrCnpj, "CPFCNPJ_INV", tmErro},
};

// Turns the entry down: one dialog with the text `catalogue` gives for the
// reason's key and the capture's title, then the silent abort, so the form
// stays open as it was. Enter on an empty entry and both checks reject alike.
// A reason with no row (None included) is a fault of the caller: it raises
// Exception instead of showing a dialog.
[[noreturn]] void RejeitaEntrada(const TMessages& catalogue, const AnsiString& titulo, validation::Rejection reason);

// Judges a non-empty entry by the table of kinds (validation/IdentifierKinds.h):
// returns when the kind it fits accepts it, else turns it down with the
// reason the table gives, through the host's CPFOk and CGCOk.
void ValidaEntrada(const TMessages& catalogue, const AnsiString& titulo, const AnsiString& text);
