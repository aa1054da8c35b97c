#pragma once

#include <span>

#include "vcl/Graphics.h"

class TfrmDadosRuvo;

// The high-contrast look a host may ask for: every text at least 4.5:1
// against what it stands on, and every key's edge at least 3:1 against the
// form's white. The form resource keeps the default look; this table holds
// only the colours that replace it, by component class and property path
// (as the resource names them).
struct TLookColour {
  const char* className;  // TLabel, TBlendedBitBtn, ...
  const char* property;   // "Font.Color", "Brush.Color", "DownColor", ...
  TColor colour;
};

// The rows, also what the form's dialogs are told (HighContrastPalette).
std::span<const TLookColour> HighContrastLook();

// Gives a form as read from its resource the high-contrast look, once; the
// look stays with that form object. A form in the default look is a new one.
void ApplyHighContrast(TfrmDadosRuvo& form);
bool HasHighContrast(const TfrmDadosRuvo& form);
