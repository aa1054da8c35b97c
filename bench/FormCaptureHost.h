#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "capture/HostValues.h"
#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

// What the bench's hosts share with a till: where the package sits beside
// them, and the parameter list for a capture on the form.
namespace bench {

using CriaDadosRuvoFn = void (*)(const Variant*, int, AnsiString&);

inline std::string PackagePath(const char* argv0) {
  std::string exe = argv0;
  const auto slash = exe.rfind('/');
  return (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) +
         "/../lib/pkg_mox04526/plugins/Pkg_Mox04526.so";
}

// The till's default list: a title, the form path.
inline std::vector<Variant> FormCaptureParams() {
  return Cli_Mox04526::DefaultHostValues();
}

}  // namespace bench
