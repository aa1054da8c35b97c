// Lists the resources embedded in a shared library: reslist LIB.so
#include <dlfcn.h>

#include <cstdio>

#include "vcl/Resources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reslist LIBRARY.so\n");
    return 2;
  }
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "reslist: %s\n", dlerror());
    return 1;
  }
  for (const TResourceInfo& r : ListResources(ModuleAddress(handle)))
    std::printf("%s\t%s\t%zu\n", r.type.c_str(), r.name.c_str(), r.size);
  return 0;
}
