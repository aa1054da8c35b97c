#include "host/Pkg_Sul00072.h"

// Unset until the host assigns them.
TProcedureVariable<TAtivaProcesso> AtivaProcesso("AtivaProcesso");
TProcedureVariable<TDesativaProcesso> DesativaProcesso("DesativaProcesso");
TProcedureVariable<TRelFiscais> RelFiscais("RelFiscais");
