#pragma once

class TfrmDadosRuvo;

// What a screen reader announces for the form. Keys with a caption are
// named by it (the letters follow their case); the keys that show a picture
// or nothing get the Portuguese names of AccessibleNames.cpp's table. Shift
// and Caps Lock are toggles. The entry line reads as a read-only text field,
// described by the prompt, and holds the accessibility focus.
void NameKeysForAssistiveTechnology(TfrmDadosRuvo& form);
// The window's title, which is also its accessible name, is the capture's
// title, or "Identificação do cliente" when that is empty; the entry line is
// named by the capture's title (the prompt when the title is empty). Run by
// every reset.
void NameEntryForAssistiveTechnology(TfrmDadosRuvo& form);
// Shift and Caps Lock show whether they are on (checked: the down look).
void ShowCaseKeys(TfrmDadosRuvo& form);
