/*
 * Maps the four loader calls onto LoadLibraryExA, GetProcAddress and FreeLibrary; a failed load or
 * lookup leaves its text in a per-thread string that dlerror returns.
 */
#include "WindowsLibrary.h"

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <psapi.h>

namespace {
std::string& LastError() {
  thread_local std::string error;
  return error;
}
void Fail(const char* what) {
  LastError() = std::string(what) + ": error " + std::to_string(GetLastError());
}
}  // namespace

void* dlopen(const char* path, int) {
  // The first flag lets the library's own dependencies be found beside it, and needs `path` to be
  // absolute.
  HMODULE m = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (!m) Fail(path);
  return m;
}

void* dlsym(void* library, const char* name) {
  if (library) {
    FARPROC p = GetProcAddress(static_cast<HMODULE>(library), name);
    if (!p) Fail(name);
    return reinterpret_cast<void*>(p);
  }
  HMODULE modules[512];
  DWORD bytes = 0;
  if (!EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes)) return nullptr;
  // `bytes` is the size needed, not the size written: 600 modules would give 600 here, past the
  // array's end.
  for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i)
    if (FARPROC p = GetProcAddress(modules[i], name)) return reinterpret_cast<void*>(p);
  Fail(name);
  return nullptr;
}

int dlclose(void* library) {
  return FreeLibrary(static_cast<HMODULE>(library)) ? 0 : -1;
}

// The pointer holds until this thread's next failure; success does not clear the text.
const char* dlerror() {
  return LastError().c_str();
}
