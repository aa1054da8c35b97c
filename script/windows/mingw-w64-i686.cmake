# Cross-compiling for 32-bit Windows with Debian's mingw-w64, against the Qt
# that `MOX_WINDOWS_ARCH=i686 script/windows/build-qt` cross-built.
set(MOX_MINGW_TRIPLE i686-w64-mingw32)
set(MOX_WINDOWS_ARCH i686)
set(CMAKE_SYSTEM_PROCESSOR X86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
