# Cross-compiling for 64-bit Windows with Debian's mingw-w64, against the Qt
# that script/windows/build-qt cross-built (`script/bootstrap windows`).
set(MOX_MINGW_TRIPLE x86_64-w64-mingw32)
set(MOX_WINDOWS_ARCH x86_64)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
