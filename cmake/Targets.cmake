# How the targets of this tree are made: their include roots and library names.

# mox_include_root(<target> PREFIX <dir> [HEADERS <header>...])
#
# Gives <target> an include root of its own, build/include/<target>, that
# serves the target's headers as "<dir>/<name>.h" and nothing else: every
# header of the calling folder (private "*_p.h" ones excepted), or exactly
# HEADERS. A target sees another's headers only by linking it, so an include
# the layering does not allow fails to compile. The headers are linked, not
# copied: an edit is seen at once. Installed, the headers sit under one root.
function(mox_include_root target)
  cmake_parse_arguments(R "" "PREFIX" "HEADERS" ${ARGN})
  if(NOT R_PREFIX)
    message(FATAL_ERROR "mox_include_root(${target}): PREFIX is required")
  endif()
  if(R_HEADERS)
    list(TRANSFORM R_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  else()
    file(GLOB R_HEADERS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER R_HEADERS EXCLUDE REGEX "_p\\.h$")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${R_PREFIX})
  foreach(header IN LISTS R_HEADERS)
    if(NOT EXISTS ${header})
      message(FATAL_ERROR "mox_include_root(${target}): no header ${header}")
    endif()
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${R_PREFIX}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${root}> $<INSTALL_INTERFACE:${MOX_INSTALL_INCLUDEDIR}>)
  # For the install rules and the boundary check.
  set_target_properties(${target} PROPERTIES MOX_PUBLIC_HEADERS "${R_HEADERS}" MOX_HEADER_PREFIX ${R_PREFIX})
endfunction()

# mox_platform_library(<target>)
#
# A library of the platform layer, shared by the host and every package: a
# file name of the module's own, so it cannot collide with another product's
# in a library folder (libmox_rtl.so), and a versioned SONAME
# (libmox_rtl.so.6) that changes only with the project's major version.
function(mox_platform_library target)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME mox_${target} VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()

# mox_export_list(<target> <map>)
#
# Links the shared library <target> with the version script <map> (next to
# its sources): the library exports exactly the names the script lists,
# under its version node, and nothing else. The target joins the libraries
# whose exported symbols tests/abi checks against the committed lists.
# On Windows a DLL exports what its sources mark dllexport and nothing else;
# tests/abi's PE check compares its export table with a committed list.
function(mox_export_list target map)
  get_filename_component(map ${map} ABSOLUTE)
  if(NOT WIN32)
    target_link_options(${target} PRIVATE LINKER:--version-script=${map})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
  endif()
  set_property(GLOBAL APPEND PROPERTY MOX_EXPORT_LIST_TARGETS ${target})
endfunction()

# mox_generated_sources(<target> <name> <file>...)
#
# Compiles files that custom commands of the calling folder write as part of
# <target>: one source, <name>.cpp, includes them all. The commands hang on a
# target of their own, <name>, which waits for nothing but what they name (a
# tool, an input): a command of <target> itself would wait until every
# library <target> links has been linked, and so would every source of
# <target> and of each target that links it, chaining the whole build one
# library after the other. After the first build the compiler's dependency
# file tracks the included files.
function(mox_generated_sources target name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  set(content "// Written by mox_generated_sources (cmake/Targets.cmake).\n")
  foreach(file IN LISTS ARGN)
    string(APPEND content "#include \"${file}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${source} CONTENT "${content}")
  add_custom_target(${name} DEPENDS ${ARGN})
  add_dependencies(${target} ${name})
  target_sources(${target} PRIVATE ${source})
endfunction()

# mox_moc(<target> <header>...)
#
# Runs Qt's meta-object compiler on the headers of <target> that declare
# Q_OBJECT or Q_GADGET classes and compiles what it writes in <target>
# (mox_generated_sources). Not AUTOMOC, whose step waits until every library
# the target links has been linked. moc's dependency file lists what each
# header includes.
function(mox_moc target)
  set(includes "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>>")
  set(defines "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>>")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  file(MAKE_DIRECTORY ${dir})
  set(outputs)
  foreach(header IN LISTS ARGN)
    get_filename_component(header ${header} ABSOLUTE)
    get_filename_component(name ${header} NAME_WE)
    set(out ${dir}/moc_${name}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND Qt6::moc "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
        --output-dep-file --dep-file-path ${out}.d -o ${out} ${header}
      DEPENDS ${header} Qt6::moc
      DEPFILE ${out}.d
      COMMENT "Meta-objects of ${name}.h"
      COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  mox_generated_sources(${target} ${target}_moc ${outputs})
endfunction()
