# What both mingw-w64 toolchain files share; each sets MOX_MINGW_TRIPLE and
# CMAKE_SYSTEM_PROCESSOR first. Posix threads, which std::thread and Qt need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${MOX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MOX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MOX_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's build tools (moc) are the host's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Qt's own build (script/windows/build-qt) sets MOX_WINDOWS_QT_BUILD in the
# environment, which its compiler checks inherit; this tree builds against
# the Qt it made.
if("$ENV{MOX_WINDOWS_QT_BUILD}")
  set(CMAKE_FIND_ROOT_PATH /usr/${MOX_MINGW_TRIPLE})
  return()
endif()
if(NOT MOX_WINDOWS_QT)
  execute_process(COMMAND env MOX_WINDOWS_ARCH=${MOX_WINDOWS_ARCH} ${CMAKE_CURRENT_LIST_DIR}/build-qt --where
                  OUTPUT_VARIABLE MOX_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${MOX_WINDOWS_QT}/.complete)
  message(FATAL_ERROR "No Qt for Windows (${MOX_WINDOWS_ARCH}) in ${MOX_WINDOWS_QT}: run script/bootstrap windows")
endif()
set(MOX_WINDOWS_QT ${MOX_WINDOWS_QT} CACHE PATH "Qt cross-built for Windows (script/windows/build-qt)")
set(CMAKE_FIND_ROOT_PATH /usr/${MOX_MINGW_TRIPLE} ${MOX_WINDOWS_QT})
set(CMAKE_PREFIX_PATH ${MOX_WINDOWS_QT})
# Programs built here that the build and the tests run (the form converter,
# the resource embedder, the test programs) run under Wine, told where this
# Qt is: a test may run with a HOME of its own, where build-qt --where would
# name another cache.
set(CMAKE_CROSSCOMPILING_EMULATOR env MOX_WINDOWS_QT=${MOX_WINDOWS_QT} ${CMAKE_CURRENT_LIST_DIR}/wine-run)
