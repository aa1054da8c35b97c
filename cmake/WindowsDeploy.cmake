# What a Windows till installs: script/windows/package lays out the folder
# (the DLLs beside each other, Qt's plug-ins below, as windeployqt would) and
# packs it as a .zip and an .msi, in build/<preset>/deploy/. Made by every
# build once what it holds changed.
set(_mox_deploy ${CMAKE_BINARY_DIR}/deploy/pkg_mox04526-${PROJECT_VERSION}-win64)
set(MOX_WINDOWS_MSI ${_mox_deploy}.msi)
add_custom_command(OUTPUT ${_mox_deploy}.msi ${_mox_deploy}.zip
  COMMAND ${CMAKE_SOURCE_DIR}/script/windows/package ${CMAKE_BINARY_DIR} > ${CMAKE_BINARY_DIR}/deploy.log
  DEPENDS ${CMAKE_SOURCE_DIR}/script/windows/package mox_capture Pkg_Mox04526 example_c
          rtl dfm vcl _cmn Pkg_Sul00071 Pkg_Sul00072 ${CMAKE_SOURCE_DIR}/docs/TILL-MAKERS.md
  COMMENT "The folder, .zip and .msi a Windows till installs" VERBATIM)
add_custom_target(windows_deploy ALL DEPENDS ${_mox_deploy}.msi)
