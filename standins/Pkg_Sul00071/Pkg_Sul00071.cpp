#include "host/Pkg_Sul00071.h"

// Unset until the host assigns it.
TProcedureVariable<TDigitaCpfPinpad> DigitaCpfPinpad("DigitaCpfPinpad");
