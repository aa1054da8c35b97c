#pragma once

#include <dlfcn.h>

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

inline std::string LibraryDir(const char* argv0) {
  std::string exe = argv0;
  const auto slash = exe.rfind('/');
  return (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) + "/../lib";
}

inline std::string PackagePath(const char* argv0) {
  return LibraryDir(argv0) + "/pkg_mox04526/plugins/Pkg_Mox04526.so";
}

// A till's own packages (_cmn, Pkg_Sul00071, Pkg_Sul00072) are loaded when
// it starts, long before its first capture, so loading the capture package
// only maps the package itself. These hosts call nothing in them, so they
// load them here, before any clock starts. False, with dlerror() set, when
// one is missing.
inline bool LoadHostPackages(const char* argv0) {
  for (const char* name : {"libPkg_Sul00071.so", "lib_cmn.so", "libPkg_Sul00072.so"})
    if (!dlopen((LibraryDir(argv0) + "/" + name).c_str(), RTLD_NOW | RTLD_GLOBAL)) return false;
  return true;
}

// The till's default list: a title, the form path.
inline std::vector<Variant> FormCaptureParams() {
  return Cli_Mox04526::DefaultHostValues();
}

}  // namespace bench
