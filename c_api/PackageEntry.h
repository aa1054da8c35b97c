#pragma once

#include "capture/Cli_Mox04526.h"

namespace MoxC {

using TCriaDadosRuvo = void (*)(const Variant* Params, int Params_High, AnsiString& Retorno);

// The entry of the package Pkg_Mox04526.so, loaded as any till loads it, from
// the plug-in folder beside this library (lib/pkg_mox04526/plugins/) on the
// first call and kept; refuses with MOX_E_MODULE when it cannot be loaded.
TCriaDadosRuvo PackageEntry();

using TPreparaDadosRuvo = void (*)();

// The package's call that builds the form ahead of the first capture, from
// the same package as PackageEntry; MOX_E_MODULE when it is missing.
TPreparaDadosRuvo PackagePrepare();

}  // namespace MoxC
