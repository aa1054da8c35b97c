#pragma once

#include "rtl/AnsiString.h"

// The till's own message texts, which back every form's catalogue: true and
// the text when the till knows the key.
bool HostCatalogueText(const AnsiString& key, AnsiString& text);
