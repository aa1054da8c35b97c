#include "PackageEntry.h"

#include <QString>

#include <string>

#include "CallError.h"
#include "ThisLibrary.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace MoxC {

namespace {
std::string Utf8(const std::wstring& text) {
  return QString::fromStdWString(text).toStdString();
}

std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD n =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = n ? std::wstring(text, n) : L"erro " + std::to_wstring(code);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
  return Utf8(message);
}

// The package, its libraries and Qt's beside this DLL are found there, and
// never in the till's current folder or on PATH before it.
constexpr DWORD kSearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
}  // namespace

TCriaDadosRuvo PackageEntry() {
  static TCriaDadosRuvo entry = nullptr;
  if (entry) return entry;
  const std::wstring path = ThisLibraryFolder() + L"\\Pkg_Mox04526.dll";
  HMODULE package = LoadLibraryExW(path.c_str(), nullptr, kSearch);
  if (!package) {
    const DWORD error = GetLastError();
    Refuse(MOX_E_MODULE,
           "O pacote Pkg_Mox04526.dll não pôde ser carregado de " + Utf8(path) + ": " + SystemMessage(error));
  }
  // Kept loaded for the process's life, this DLL with it: the package's form
  // and the host kit's procedure variables outlive any one call, and a
  // runtime that frees its libraries at exit (.NET) must not unmap them.
  HMODULE pinned = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, path.c_str(), &pinned);
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&PackageEntry), &pinned);
  entry = reinterpret_cast<TCriaDadosRuvo>(reinterpret_cast<void*>(GetProcAddress(package, "CriaDadosRuvo")));
  if (!entry) Refuse(MOX_E_MODULE, "O pacote " + Utf8(path) + " não exporta CriaDadosRuvo");
  return entry;
}

TPreparaDadosRuvo PackagePrepare() {
  static TPreparaDadosRuvo prepare = nullptr;
  if (prepare) return prepare;
  PackageEntry();  // loads and pins the package
  const std::wstring path = ThisLibraryFolder() + L"\\Pkg_Mox04526.dll";
  HMODULE package = GetModuleHandleW(path.c_str());
  prepare =
      package
          ? reinterpret_cast<TPreparaDadosRuvo>(reinterpret_cast<void*>(GetProcAddress(package, "PreparaDadosRuvo")))
          : nullptr;
  if (!prepare) Refuse(MOX_E_MODULE, "O pacote " + Utf8(path) + " não exporta PreparaDadosRuvo");
  return prepare;
}

}  // namespace MoxC
