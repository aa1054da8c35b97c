/*
 * Asks Windows which module holds this function's own address and cuts the file name off its path,
 * giving "." on failure.
 */
#include "ThisLibrary.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace MoxC {

std::wstring ThisLibraryFolder() {
  HMODULE self = nullptr;
  // The handle adds no reference, so none is released.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&ThisLibraryFolder), &self))
    return L".";
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L".";
    // A cut-off path returns n equal to the buffer size, so 260 means retry with 520.
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

}  // namespace MoxC
