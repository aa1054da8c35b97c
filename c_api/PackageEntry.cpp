#include "PackageEntry.h"

#include <dlfcn.h>

#include <string>

#include "CallError.h"

namespace MoxC {

namespace {
std::string ThisLibraryFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&PackageEntry), &info) || !info.dli_fname) return ".";
  std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

TCriaDadosRuvo PackageEntry() {
  static TCriaDadosRuvo entry = nullptr;
  if (entry) return entry;
  const std::string path = ThisLibraryFolder() + "/pkg_mox04526/plugins/Pkg_Mox04526.so";
  // Kept loaded for the process's life: its form may outlive any one call.
  void* package = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    const char* why = dlerror();
    Refuse(MOX_E_MODULE, "O pacote Pkg_Mox04526.so não pôde ser carregado: " + std::string(why ? why : path));
  }
  entry = reinterpret_cast<TCriaDadosRuvo>(dlsym(package, "CriaDadosRuvo"));
  if (!entry) Refuse(MOX_E_MODULE, "O pacote " + path + " não exporta CriaDadosRuvo");
  return entry;
}

}  // namespace MoxC
