# What a till maker installs: the platform layer and its headers, the host
# declarations, the interface header of Cli_Mox04526, the package in a plug-in
# folder of its own, a CMake package and a pkg-config file; the stand-in host
# libraries and the demo till only on request. Also the Debian packages.
#
# Components, split as the Debian packages are:
#   module       what a till runs: the layer's libraries, the package, docs
#   development  what a till builds against: headers, the libraries' link
#                names, the CMake package and the pkg-config file
#   standins     lib_cmn, libPkg_Sul00071, libPkg_Sul00072, their hooks'
#                headers, CMake targets and pkg-config file
#   till         the demo till (needs standins)
#   c            the C interface libmox_capture, its header, a CMake package
#                and pkg-config file of its own (no C++ development files
#                needed), the examples and bindings under the documentation
#                folder (needs standins: the host kit stands behind its
#                callbacks)
# standins, till and c are left out of a plain `cmake --install`: a real till
# brings its own host libraries.
include(CMakePackageConfigHelpers)

set(MOX_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/pkg_mox04526/plugins)
set(MOX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Pkg_Mox04526)
set(MOX_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(MOX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/pkg_mox04526)

# Relative run paths, so an installed tree (or an unpacked .deb) can move.
file(RELATIVE_PATH _mox_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH _mox_plugin_to_lib /${MOX_INSTALL_PLUGINDIR} /${CMAKE_INSTALL_LIBDIR})
foreach(v _mox_bin_to_lib _mox_plugin_to_lib)
  string(REGEX REPLACE "/$" "" ${v} "${${v}}")
endforeach()

set_target_properties(rtl dfm vcl _cmn Pkg_Sul00071 Pkg_Sul00072 mox_capture PROPERTIES INSTALL_RPATH "$ORIGIN")
# The host's libraries are on the host's own path in a real till; ours sit in lib/.
set_target_properties(Pkg_Mox04526 PROPERTIES INSTALL_RPATH "$ORIGIN/${_mox_plugin_to_lib}")
set_target_properties(till PROPERTIES INSTALL_RPATH "$ORIGIN/${_mox_bin_to_lib}")
# The build tree holds the package in the same plug-in folder below lib/, so
# these run paths hold there as well and the build links them in. Rewriting
# a run path at install would leave a padded, empty entry in the build tree:
# the working directory, searched before the system's folders.
set_target_properties(Pkg_Mox04526 PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/pkg_mox04526/plugins)
# Where the library folder is not lib/ (lib/<triplet>), the till names the
# build tree's lib/ as well.
if(NOT _mox_bin_to_lib STREQUAL "../lib")
  set_property(TARGET till APPEND PROPERTY INSTALL_RPATH "$ORIGIN/../lib")
endif()
set_target_properties(rtl dfm vcl _cmn Pkg_Sul00071 Pkg_Sul00072 mox_capture Pkg_Mox04526 till PROPERTIES
  BUILD_WITH_INSTALL_RPATH ON)

# Each target's public headers, under its prefix in the one installed include root.
function(_mox_install_headers)
  cmake_parse_arguments(H "EXCLUDE_FROM_ALL" "COMPONENT" "TARGETS" ${ARGN})
  set(exclude "")
  if(H_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  foreach(target IN LISTS H_TARGETS)
    get_target_property(headers ${target} MOX_PUBLIC_HEADERS)
    get_target_property(prefix ${target} MOX_HEADER_PREFIX)
    install(FILES ${headers} DESTINATION ${MOX_INSTALL_INCLUDEDIR}/${prefix} COMPONENT ${H_COMPONENT} ${exclude})
  endforeach()
endfunction()

# --- module ---------------------------------------------------------------
install(TARGETS rtl dfm vcl host Cli_Mox04526 EXPORT Pkg_Mox04526Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT module NAMELINK_COMPONENT development)
# The form-resource library is installed for the layer to load forms; its
# headers are not: no installed header needs them, and a host reads no form.
_mox_install_headers(COMPONENT development TARGETS rtl vcl host Cli_Mox04526)

# Hosts dlopen the package; it is not a library to link, so not on the linker's path.
install(TARGETS Pkg_Mox04526 LIBRARY DESTINATION ${MOX_INSTALL_PLUGINDIR} COMPONENT module)

install(EXPORT Pkg_Mox04526Targets NAMESPACE Pkg_Mox04526::
  DESTINATION ${MOX_INSTALL_CMAKEDIR} COMPONENT development)
set(MOX_PLUGIN_PATH ${MOX_INSTALL_PLUGINDIR}/Pkg_Mox04526.so)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/Pkg_Mox04526Config.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/Pkg_Mox04526Config.cmake
  INSTALL_DESTINATION ${MOX_INSTALL_CMAKEDIR}
  PATH_VARS MOX_PLUGIN_PATH MOX_INSTALL_PLUGINDIR MOX_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/Pkg_Mox04526ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/Pkg_Mox04526Config.cmake
              ${CMAKE_BINARY_DIR}/cmake/Pkg_Mox04526ConfigVersion.cmake
  DESTINATION ${MOX_INSTALL_CMAKEDIR} COMPONENT development)

# pkg-config files name the prefix they are installed under, as an absolute
# path: they are written at install time, when that prefix is known (the
# packages' /opt/pkg_mox04526, or cmake --install --prefix). A tree moved
# elsewhere needs its prefix= lines changed.
function(_mox_install_pkgconfig name component)
  set(exclude "")
  if(ARGN)
    set(exclude ${ARGN})
  endif()
  install(CODE "
    set(_mox_pc_prefix \"\${CMAKE_INSTALL_PREFIX}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
    set(MOX_INSTALL_INCLUDEDIR \"${MOX_INSTALL_INCLUDEDIR}\")
    set(MOX_INSTALL_PLUGINDIR \"${MOX_INSTALL_PLUGINDIR}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/cmake/${name}.pc.in\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MOX_INSTALL_PKGCONFIGDIR}/${name}.pc\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MOX_INSTALL_PKGCONFIGDIR}/${name}.pc\")"
    COMPONENT ${component} ${exclude})
endfunction()
_mox_install_pkgconfig(pkg_mox04526 development)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/TILL-MAKERS.md ${CMAKE_SOURCE_DIR}/docs/RELEASES.md
  DESTINATION ${MOX_INSTALL_DOCDIR} COMPONENT module OPTIONAL)

# --- standins -------------------------------------------------------------
install(TARGETS _cmn Pkg_Sul00071 Pkg_Sul00072 EXPORT Pkg_Mox04526StandinsTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standins EXCLUDE_FROM_ALL)
_mox_install_headers(COMPONENT standins EXCLUDE_FROM_ALL TARGETS _cmn)
install(EXPORT Pkg_Mox04526StandinsTargets NAMESPACE Pkg_Mox04526::
  DESTINATION ${MOX_INSTALL_CMAKEDIR} COMPONENT standins EXCLUDE_FROM_ALL)
_mox_install_pkgconfig(pkg_mox04526-standins standins EXCLUDE_FROM_ALL)

# --- c --------------------------------------------------------------------
# The C interface loads the package from lib/pkg_mox04526/plugins beside it.
install(TARGETS mox_capture EXPORT Pkg_Mox04526CTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT c EXCLUDE_FROM_ALL)
_mox_install_headers(COMPONENT c EXCLUDE_FROM_ALL TARGETS mox_capture)
install(EXPORT Pkg_Mox04526CTargets NAMESPACE Pkg_Mox04526::
  DESTINATION ${MOX_INSTALL_CMAKEDIR} COMPONENT c EXCLUDE_FROM_ALL)
_mox_install_pkgconfig(pkg_mox04526-c c EXCLUDE_FROM_ALL)
# A CMake package of its own under the lower-case name, so COMPONENTS c needs
# no C++ development files; CMake prefers Pkg_Mox04526Config.cmake beside it.
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/pkg_mox04526-config.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/pkg_mox04526-config.cmake
  INSTALL_DESTINATION ${MOX_INSTALL_CMAKEDIR}
  PATH_VARS MOX_PLUGIN_PATH MOX_INSTALL_PLUGINDIR MOX_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/pkg_mox04526-config-version.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/pkg_mox04526-config.cmake
              ${CMAKE_BINARY_DIR}/cmake/pkg_mox04526-config-version.cmake
  DESTINATION ${MOX_INSTALL_CMAKEDIR} COMPONENT c EXCLUDE_FROM_ALL)
# The examples and their bindings, to copy: under the documentation folder,
# the C one with a project that builds it against the installed package.
set(MOX_INSTALL_EXAMPLESDIR ${MOX_INSTALL_DOCDIR}/examples)
install(FILES examples/c/capture.c examples/c/CMakeLists.txt DESTINATION ${MOX_INSTALL_EXAMPLESDIR}/c
  COMPONENT c EXCLUDE_FROM_ALL)
# Files only: a folder that running an example leaves beside it (Python's
# __pycache__) is neither installed nor a reason to configure again, which in
# the middle of a parallel test run would rebuild the tree under its tests.
foreach(language pascal python java csharp)
  file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/${language}/*.*)
  install(FILES ${files} DESTINATION ${MOX_INSTALL_EXAMPLESDIR}/${language} COMPONENT c EXCLUDE_FROM_ALL)
endforeach()

# --- till -----------------------------------------------------------------
install(TARGETS till RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT till EXCLUDE_FROM_ALL)

# --- Debian packages (cpack -G DEB) ---------------------------------------
include(cmake/DebianPackages.cmake)
