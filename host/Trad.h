#pragma once

#include "host/CmnExport.h"
#include "vcl/TComponent.h"

// Translates a form's texts into the till's language, once, when the form is
// created. Leaves the form as it is unless the host installed a translator.
// A null form raises Exception.
CMN_API void Trad(TComponent* Form);
