# CPack post-build script: takes the folders the base system makes (/opt)
# out of each Debian package's file list, so that no package owns them and
# a purge never removes them. The packages' own folders below stay theirs.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(deb MATCHES "\\.deb$")
    execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/unown_dirs.sh ${deb} ./opt/
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
