#pragma once

class TfrmDadosRuvo;

// The high-contrast look a host may ask for: every text at least 4.5:1
// against what it stands on, and every key's edge at least 3:1 against the
// form's white. The form resource keeps the default look; the look's table
// (HighContrast.cpp) holds only the colours that replace it, by component
// class and property path as the resource names them, and the form's
// palette carries the same colours to the dialogs over it.

// Gives a form as read from its resource the high-contrast look, once; the
// look stays with that form object. A form in the default look is a new one.
void ApplyHighContrast(TfrmDadosRuvo& form);
bool HasHighContrast(const TfrmDadosRuvo& form);
