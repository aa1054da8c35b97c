#pragma once

#include <string>

namespace MoxC {

// The folder of the C interface's own DLL, where the package and Qt's
// plug-ins lie beside it (Windows; ThisLibrary_win.cpp).
std::wstring ThisLibraryFolder();

}  // namespace MoxC
