# Four Debian packages, split as Debian splits a library:
#   pkg-mox04526        what a till runs: the layer's libraries, the package,
#                       the fonts the form was laid out with ("module")
#   pkg-mox04526-dev    what a till builds against: headers, link names, the
#                       CMake package, the pkg-config file ("development")
#   pkg-mox04526-till   the stand-in host libraries with their headers and the
#                       demo till, for a till without host packages of its own
#                       ("standins" and "till")
#   pkg-mox04526-c      the C interface for tills in other languages, whole
#                       (library, header, CMake targets, pkg-config file):
#                       it links the stand-ins, which a C++ till with host
#                       packages of its own must never get with -dev ("c")
# A till maker sets the maintainer once, -DMOX_DEB_MAINTAINER="Name <address>";
# it fills the control files, the changelog and the copyright file.
#
# All install under /opt/pkg_mox04526 (CPACK_PACKAGING_INSTALL_PREFIX): the
# layer is a private copy for the till, not a system library. The packages
# own /opt/pkg_mox04526 and what is below it, never /opt itself (the base
# system makes it): cmake/debian/unowned_dirs.cmake takes /opt out of each
# package's file list, so a purge leaves it. Dependencies come from
# dpkg-shlibdeps and the lists below. lintian reports only the tags that
# cmake/debian/lintian-tags lists, each with its reason (test install.lintian).
set(MOX_DEB_MAINTAINER "Pkg_Mox04526 maintainers <maintainers@pkg-mox04526.example.com>" CACHE STRING
  "Maintainer of the Debian packages: Name <address>")
set(MOX_DEB_COPYRIGHT "2026 Pkg_Mox04526 maintainers" CACHE STRING
  "Copyright line of the Debian packages' copyright file")
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/pkg_mox04526 CACHE PATH "Install prefix inside the Debian packages")

set(CPACK_PACKAGE_NAME pkg-mox04526)
set(CPACK_PACKAGE_VENDOR "Pkg_Mox04526")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${MOX_DEB_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL module module_debian development development_debian standins till demo_debian c c_debian)
set(CPACK_COMPONENT_MODULE_GROUP module)
set(CPACK_COMPONENT_MODULE_DEBIAN_GROUP module)
set(CPACK_COMPONENT_DEVELOPMENT_GROUP dev)
set(CPACK_COMPONENT_DEVELOPMENT_DEBIAN_GROUP dev)
set(CPACK_COMPONENT_STANDINS_GROUP demo)
set(CPACK_COMPONENT_TILL_GROUP demo)
set(CPACK_COMPONENT_DEMO_DEBIAN_GROUP demo)
set(CPACK_COMPONENT_C_GROUP c)
set(CPACK_COMPONENT_C_DEBIAN_GROUP c)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE pkg-mox04526)
set(CPACK_DEBIAN_MODULE_PACKAGE_NAME pkg-mox04526)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME pkg-mox04526-dev)
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME pkg-mox04526-till)
set(CPACK_DEBIAN_C_PACKAGE_NAME pkg-mox04526-c)
# First line the synopsis, then the extended description; lines under 80 columns.
set(CPACK_DEBIAN_MODULE_DESCRIPTION "customer identifier capture module for a till
The plug-in Pkg_Mox04526.so, which a till loads with dlopen to capture a
loyalty card number, a CPF or a CNPJ on a touch-screen form or the PIN pad,
with the platform layer it links and the fonts its form was laid out with.")
set(CPACK_DEBIAN_DEV_DESCRIPTION "customer identifier capture module for a till - development files
The headers, CMake package and pkg-config file a till builds its host
against, to load and call the Pkg_Mox04526 capture module.")
set(CPACK_DEBIAN_DEMO_DESCRIPTION "demo till and stand-in host libraries for Pkg_Mox04526
For a till without host packages of its own: the stand-ins lib_cmn,
libPkg_Sul00071 and libPkg_Sul00072 with their headers, CMake targets and
pkg-config file, and the demo till program, which loads the module and runs
a capture.")
set(CPACK_DEBIAN_C_DESCRIPTION "C interface to the Pkg_Mox04526 capture module
The library libmox_capture for tills written in C, Free Pascal, Java, C#,
Python or any language that calls C: plain C types, error codes, the host's
services as callbacks, with its header, CMake targets and pkg-config file.")

# Dependencies from the libraries each package's files call, and what
# dpkg-shlibdeps cannot see: the form's fonts (Liberation Sans is
# metric-compatible with the "Arial" it names), Qt's Wayland platform for a
# Wayland session, and for building a host, Qt's development files. The
# module's own libraries and the host's are found in the build tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_MODULE_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_MODULE_PACKAGE_RECOMMENDS "qt6-wayland")
# The version and what names it are set as cpack runs (cmake/debian/cpack_project.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/debian/cpack_project.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian/unowned_dirs.cmake)

# Debian's own files for each package, /usr/share/doc/<package>/copyright and
# changelog.gz. Only the packages carry them: their components are left out of
# every plain install.
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/debian/changelog COMMAND_ERROR_IS_FATAL ANY)
foreach(pair module:pkg-mox04526 development:pkg-mox04526-dev demo:pkg-mox04526-till c:pkg-mox04526-c)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 group)
  list(GET pair 1 package)
  file(RELATIVE_PATH doc ${CPACK_PACKAGING_INSTALL_PREFIX} /usr/share/doc/${package})
  install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${doc} COMPONENT ${group}_debian EXCLUDE_FROM_ALL)
endforeach()
include(CPack)
