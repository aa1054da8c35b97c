// Lists the resources embedded in a shared library: reslist LIB.so
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef FindResource
#else
#include <dlfcn.h>
#endif

#include <cstdio>

#include "vcl/Resources.h"

// Exits with 2 on wrong usage, 1 when the library does not load, and 0 otherwise, even if nothing
// is listed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reslist LIBRARY.so\n");
    return 2;
  }
#ifdef _WIN32
  void* handle = LoadLibraryA(argv[1]);
  if (!handle) {
    std::fprintf(stderr, "reslist: %s: error %lu\n", argv[1], GetLastError());
    return 1;
  }
#else
  // Loading runs the library's initialisers, and RTLD_NOW makes an unresolved symbol fail here,
  // where dlerror can report it.
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "reslist: %s\n", dlerror());
    return 1;
  }
#endif
  for (const TResourceInfo& r : ListResources(ModuleAddress(handle)))
    std::printf("%s\t%s\t%zu\n", r.type.c_str(), r.name.c_str(), r.size);
  return 0;
}
