#pragma once

#include <QString>

#include "rtl/AnsiString.h"

class TfrmDadosRuvo;

// How the entry line shows what is typed. The typed text never holds a
// separator, so the line may show it grouped as the kind it is becoming
// (529.982.247-25) while the checks and the result see it as typed.

// Whether the line groups what is typed; each reset turns it off, and the
// entry point turns it on when the host asks for it.
void SetGroupedEntry(TfrmDadosRuvo& form, bool grouped);
bool GroupedEntry(const TfrmDadosRuvo& form);

// The text typed, without the separators the line may show.
AnsiString EntryText(const TfrmDadosRuvo& form);

// Shows `typed` on the entry line, grouped or as it is, and gives assistive
// technology the same text in the kind's groups, so that a screen reader
// reads 6298 9701 ... rather than one sixteen-digit number; a screen reader
// hears the new text once (or that the line is empty).
void ShowEntry(TfrmDadosRuvo& form, const AnsiString& typed);

// `typed` as a screen reader reads it: as the line shows it when grouped,
// else in the kind's groups with spaces between them.
QString SpokenEntry(const TfrmDadosRuvo& form, const AnsiString& typed);
