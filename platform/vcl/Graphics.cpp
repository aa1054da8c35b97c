/*
 * Turns stored colour numbers into Qt colours, and identifiers from form resources into integers.
 * ColorToQColor sends system colours through a fixed palette and takes other values apart byte by
 * byte, while IdentToInt searches one constant table that serves colours and character sets alike.
 * Neither function keeps state.
 */
#include "vcl/Graphics.h"

#include <array>
#include <utility>

QColor ColorToQColor(TColor color) {
  // All eight high bits must be set, so clNone (0x1FFFFFFF) and clDefault (0x20000000) miss this
  // branch and reach the transparent case below.
  if ((color & clSystemColor) == clSystemColor) {
    switch (color & 0xFF) {
      case 5: return QColor(255, 255, 255);   // window
      case 8: return QColor(0, 0, 0);         // window text
      case 13: return QColor(0, 0, 128);      // highlight
      case 14: return QColor(255, 255, 255);  // highlight text
      case 15: return QColor(212, 208, 200);  // button face
      // clBtnText, index 18, takes this path and comes out black.
      default: return QColor(0, 0, 0);
    }
  }
  if (color == clNone || color == clDefault) return QColor(Qt::transparent);
  // Red sits in the low byte: clMaroon, 0x000080, gives QColor(128, 0, 0).
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::optional<int> IdentToInt(std::string_view ident) {
  static constexpr std::array<std::pair<std::string_view, int>, 32> kIdents{{
      {"clBlack", clBlack},
      {"clMaroon", clMaroon},
      {"clGreen", clGreen},
      {"clOlive", clOlive},
      {"clNavy", clNavy},
      {"clPurple", clPurple},
      {"clTeal", clTeal},
      {"clGray", clGray},
      {"clSilver", clSilver},
      {"clRed", clRed},
      {"clLime", clLime},
      {"clYellow", clYellow},
      {"clBlue", clBlue},
      {"clFuchsia", clFuchsia},
      {"clAqua", clAqua},
      {"clWhite", clWhite},
      {"clMoneyGreen", clMoneyGreen},
      {"clSkyBlue", clSkyBlue},
      {"clCream", clCream},
      {"clMedGray", clMedGray},
      {"clBtnFace", clBtnFace},
      {"clWindow", clWindow},
      {"clWindowText", clWindowText},
      {"clBtnText", clBtnText},
      {"clHighlight", clHighlight},
      {"clHighlightText", clHighlightText},
      {"clNone", clNone},
      {"clDefault", clDefault},
      {"ANSI_CHARSET", ANSI_CHARSET},
      {"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {"SYMBOL_CHARSET", SYMBOL_CHARSET},
      {"OEM_CHARSET", OEM_CHARSET},
  }};
  // The comparison is exact, so the case of the letters matters here: "clblack" finds nothing.
  for (const auto& [name, value] : kIdents)
    if (name == ident) return value;
  return std::nullopt;
}
