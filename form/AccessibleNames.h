#pragma once

#include "rtl/AnsiString.h"

#include <string_view>

#include <QString>

class QWidget;
class TComponent;
class TLabel;

// What a screen reader announces for the form. Keys with a caption are
// named by it (the letters follow their case); the keys among `owner`'s
// components that show a picture or nothing get the Portuguese names of
// AccessibleNames.cpp's table.
void NameKeysForAssistiveTechnology(const TComponent& owner);
// The entry line is named by the capture's title (the prompt when the title
// is empty); its value is the text typed. Run by every reset.
void NameEntryForAssistiveTechnology(TLabel& entry, const AnsiString& title, const AnsiString& prompt);
// The form's window title, which is also its accessible name: the capture's
// title, or "Identificação do cliente" when that is empty.
AnsiString WindowTitle(const AnsiString& title);

// What the form says through a screen reader as it changes (each does
// nothing while no screen reader listens), one announcement per key: a case
// key's new state ("Shift ligado"); the entry's new text, spoken
// (SpokenEntry), or that it is empty ("vazio"); that a key was refused
// ("recusado"); the identifier accepted with its kind, before the form
// closes ("Aceito: CPF 5 2 9, ...").
void AnnounceToggle(QWidget& form, const AnsiString& key, bool on);
void AnnounceEntry(QWidget& form, const QString& spoken);
void AnnounceRefused(QWidget& form);
void AnnounceAccepted(QWidget& form, std::string_view kind, const QString& spoken);
