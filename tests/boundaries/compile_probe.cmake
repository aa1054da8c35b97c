# cmake -DCXX=compiler -DDIRS=file -DSOURCE=file -DEXPECT=compiles|missing:HEADER -P compile_probe.cmake
#
# Compiles SOURCE (syntax only) with one -I per line of DIRS. EXPECT=compiles
# passes when it compiles; EXPECT=missing:HEADER passes only when it fails
# because HEADER cannot be found, so a failure for any other reason shows.
file(STRINGS ${DIRS} dirs)
set(flags "")
foreach(dir IN LISTS dirs)
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${CXX} -std=c++20 -fPIC -fsyntax-only ${flags} ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${SOURCE} probe)
if(EXPECT STREQUAL "compiles")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "does not compile:\n${probe}\n${err}")
  endif()
elseif(EXPECT MATCHES "^missing:(.+)$")
  set(header ${CMAKE_MATCH_1})
  if(status EQUAL 0)
    message(FATAL_ERROR "compiles, but ${header} should be out of reach:\n${probe}")
  endif()
  string(FIND "${err}" "${header}" named)
  string(FIND "${err}" "No such file or directory" missing)
  string(FIND "${err}" "file not found" missing_clang)
  if(named EQUAL -1 OR (missing EQUAL -1 AND missing_clang EQUAL -1))
    message(FATAL_ERROR "fails, but not for want of ${header}:\n${err}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be compiles or missing:HEADER, not ${EXPECT}")
endif()
