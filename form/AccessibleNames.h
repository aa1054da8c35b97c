#pragma once

class TfrmDadosRuvo;

// What a screen reader announces for the form. Keys with a caption are
// named by it (the letters follow their case); the keys that show a picture
// or nothing get the Portuguese names of AccessibleNames.cpp's table.
void NameKeysForAssistiveTechnology(TfrmDadosRuvo& form);
// The entry line is named by the capture's title (the prompt when the title
// is empty); its value is the text typed. Run by every reset.
void NameEntryForAssistiveTechnology(TfrmDadosRuvo& form);
