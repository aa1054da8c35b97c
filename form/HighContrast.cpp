#include "form/HighContrast.h"

#include <array>
#include <string>
#include <string_view>

#include <QPalette>

#include "form/TfrmDadosRuvo.h"
#include "vcl/Graphics.h"

namespace {
// Black keys with white writing on the white form. A held or checked key
// turns dark blue and a disabled one mid grey: white on them reads at 8.6:1
// and 4.9:1, and they stand out from the white by the same ratios.
constexpr TColor kKey = clBlack;
constexpr TColor kKeyText = clWhite;
constexpr TColor kKeyDown = 0xAD4600;      // #0046AD
constexpr TColor kKeyDisabled = 0x707070;  // #707070

struct TLookColour {
  const char* className;  // TLabel, TBlendedBitBtn, ...
  const char* property;   // "Font.Color", "Brush.Color", "DownColor", ...
  TColor colour;
};

constexpr std::array kLook{
    TLookColour{"TLabel", "Font.Color", clBlack},
    TLookColour{"TBlendedBitBtn", "Brush.Color", kKey},
    TLookColour{"TBlendedBitBtn", "Font.Color", kKeyText},
    TLookColour{"TBlendedBitBtn", "DownColor", kKeyDown},
    TLookColour{"TBlendedBitBtn", "DownFontColor", kKeyText},
    TLookColour{"TBlendedBitBtn", "DisabledColor", kKeyDisabled},
    TLookColour{"TBlendedBitBtn", "DisabledFontColor", kKeyText},
};

// A dynamic property, as the form class's layout is part of the package's ABI.
constexpr const char* kHighContrastProperty = "moxHighContrast";

// Writes `colour` to the property at `path` ("Brush.Color": Brush, then its Color).
void WriteColour(QObject* target, std::string_view path, TColor colour) {
  for (size_t dot; target && (dot = path.find('.')) != std::string_view::npos;) {
    const std::string name(path.substr(0, dot));
    target = target->property(name.c_str()).value<QObject*>();
    path.remove_prefix(dot + 1);
  }
  if (target) target->setProperty(std::string(path).c_str(), QVariant::fromValue(colour));
}

// Where a dialog stands over the form, it takes its colours from the form's
// palette: its text, its keys' fill and writing, and their held look.
QPalette DialogPalette() {
  QPalette palette;
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Button, ColorToQColor(kKey));
  palette.setColor(QPalette::ButtonText, ColorToQColor(kKeyText));
  palette.setColor(QPalette::Highlight, ColorToQColor(kKeyDown));
  palette.setColor(QPalette::HighlightedText, ColorToQColor(kKeyText));
  return palette;
}
}  // namespace

void ApplyHighContrast(TfrmDadosRuvo& form) {
  if (HasHighContrast(form)) return;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    QObject* component = form.Components(i)->PropertyObject();
    for (const TLookColour& row : kLook)
      if (component->inherits(row.className)) WriteColour(component, row.property, row.colour);
  }
  form.setPalette(DialogPalette());
  form.setProperty(kHighContrastProperty, true);
}

bool HasHighContrast(const TfrmDadosRuvo& form) {
  return form.property(kHighContrastProperty).toBool();
}
