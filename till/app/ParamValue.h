#pragma once

#include <optional>
#include <string>

#include "rtl/Variant.h"

// A parameter value as the till's command line writes it: plain text, or
// s:TEXT, i:INT, d:DOUBLE, b:true|false, null, empty. Plain text that would
// read as another kind (null, i:1, s:x...) is written with s:.

// The value, or nullopt when the text does not read as its kind: a bad
// number, or a character that Windows-1252 lacks.
std::optional<Variant> ParseParamValue(const std::string& value);
// The text that ParseParamValue reads back as the same value; nullopt for a
// kind the command line cannot write (Currency, Date, arrays...).
std::optional<std::string> ParamValueText(const Variant& value);
