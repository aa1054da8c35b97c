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
// technology its spoken form (SpokenEntry); a screen reader hears the new
// text once (or that the line is empty).
void ShowEntry(TfrmDadosRuvo& form, const AnsiString& typed);

// `typed` made for a speech engine, whether or not the line groups it: in
// the groups of the kind it is becoming, each character alone, a space
// between characters and a comma (a pause) between groups, so that
// 52998224725 reads "5 2 9, 9 8 2, 2 4 7, 2 5": digit by digit, letters
// spelled, and no separator spoken as a word ("menos", "barra", "ponto").
QString SpokenEntry(const AnsiString& typed);
