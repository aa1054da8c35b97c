#pragma once

#include "rtl/AnsiString.h"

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
// nothing while no screen reader listens): a case key's new state ("Shift
// ligado"); the entry's text after each key, in the kind's groups, or that
// it is empty; the identifier accepted, before the form closes.
void AnnounceToggle(QWidget& form, const AnsiString& key, bool on);
void AnnounceEntry(QWidget& form, const QString& spoken);
void AnnounceAccepted(QWidget& form, const QString& spoken);
