// Which module an address lies in, on Windows: the module's handle is its
// base address, as dladdr's dli_fbase is on Linux (Resources.cpp).
#include "vcl/Resources.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

const void* ModuleBase(const void* address) {
  HMODULE module = nullptr;
  if (!address ||
      !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module))
    return nullptr;
  return module;
}

// On Windows the handle LoadLibraryExW returns is the module's base address.
const void* ModuleAddress(void* libraryHandle) {
  return libraryHandle;
}
