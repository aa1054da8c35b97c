#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QColor>

#include "vcl/VclExport.h"

// A colour as the platform stores it: 0x00BBGGRR, or a system colour
// (high byte 0xFF, low byte the system colour index).
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0;
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBtnFace = clSystemColor | 15, clWindow = clSystemColor | 5, clWindowText = clSystemColor | 8,
                 clBtnText = clSystemColor | 18, clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// Character sets a font may name; only recorded, Qt picks glyphs by Unicode.
constexpr int ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255;

// Resolves system colours with the layer's fixed palette: window white,
// window text black, button face light grey, highlight navy.
VCL_API QColor ColorToQColor(TColor color);

// The integer for an identifier a form resource may use in an integer
// property: colour names (clBlack, clWindowText, ...) and character sets
// (ANSI_CHARSET, ...). Empty when the identifier means nothing here.
VCL_API std::optional<int> IdentToInt(std::string_view ident);
