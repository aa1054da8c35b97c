#pragma once

#include <functional>

#include "host/CmnExport.h"
#include "vcl/TComponent.h"

// The host's side of Trad: the routine that translates a form. Until one is
// installed, Trad leaves forms as they are.
using TTradTranslator = std::function<void(TComponent* Form)>;

// An empty function uninstalls the translator.
CMN_API void SetTradTranslator(TTradTranslator translator);
