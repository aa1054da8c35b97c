/*
 * Finds the package's two exported procedures on demand: this library's own folder gives the path,
 * one dlopen handle serves both lookups, and each address found is cached in a function-local
 * static.
 */
#include "PackageEntry.h"

#include <dlfcn.h>

#include <string>

#include "CallError.h"

namespace MoxC {

namespace {
// dladdr maps a function's address to the file holding it: /opt/till/lib/libx.so gives
// /opt/till/lib, a name without a slash gives ".".
std::string ThisLibraryFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&PackageEntry), &info) || !info.dli_fname) return ".";
  std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string PackagePath() {
  return ThisLibraryFolder() + "/pkg_mox04526/plugins/Pkg_Mox04526.so";
}

void* Package() {
  // Kept loaded for the process's life: its form may outlive any one call.
  static void* package = nullptr;
  if (package) return package;
  package = dlopen(PackagePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    // dlerror clears its message once read, so one call's result is kept; it may be null.
    const char* why = dlerror();
    Refuse(MOX_E_MODULE, "O pacote Pkg_Mox04526.so não pôde ser carregado: " + std::string(why ? why : PackagePath()));
  }
  return package;
}

void* PackageSymbol(const char* name) {
  void* symbol = dlsym(Package(), name);
  if (!symbol) Refuse(MOX_E_MODULE, "O pacote " + PackagePath() + " não exporta " + name);
  return symbol;
}
}  // namespace

TCriaDadosRuvo PackageEntry() {
  static TCriaDadosRuvo entry = nullptr;
  // Refuse throws before the assignment, so after a failure the static stays null and the next
  // call tries again.
  if (!entry) entry = reinterpret_cast<TCriaDadosRuvo>(PackageSymbol("CriaDadosRuvo"));
  return entry;
}

TPreparaDadosRuvo PackagePrepare() {
  static TPreparaDadosRuvo prepare = nullptr;
  if (!prepare) prepare = reinterpret_cast<TPreparaDadosRuvo>(PackageSymbol("PreparaDadosRuvo"));
  return prepare;
}

}  // namespace MoxC
