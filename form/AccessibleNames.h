#pragma once

#include "rtl/AnsiString.h"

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
