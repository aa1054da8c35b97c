# add_embedded_resources(<target> TYPE NAME FILE [TYPE NAME FILE]...)
# Embeds the files in <target> as resources found by FindResource at run time.
function(add_embedded_resources target)
  set(args ${ARGN})
  list(LENGTH args n)
  math(EXPR rem "${n} % 3")
  if(n EQUAL 0 OR NOT rem EQUAL 0)
    message(FATAL_ERROR "add_embedded_resources: expected TYPE NAME FILE triples")
  endif()
  set(files "")
  set(i 0)
  while(i LESS n)
    math(EXPR f "${i} + 2")
    list(GET args ${f} file)
    list(APPEND files ${file})
    math(EXPR i "${i} + 3")
  endwhile()
  string(MD5 key "${args}")
  string(SUBSTRING ${key} 0 8 key)
  set(name ${target}_resources_${key})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.inc)
  add_custom_command(OUTPUT ${out}
    COMMAND embed_resources ${out} ${args}
    DEPENDS embed_resources ${files}
    COMMENT "Embedding resources in ${target}" VERBATIM)
  mox_generated_sources(${target} ${name} ${out})
  target_link_libraries(${target} PRIVATE vcl)
endfunction()

# add_form_resource(<target> <form.dfm>)
# Converts a form's text resource to TPF0 and embeds it as RCDATA <FORMCLASS>,
# the class name taken from the file name.
function(add_form_resource target dfm)
  get_filename_component(cls ${dfm} NAME_WE)
  string(TOUPPER ${cls} res)
  get_filename_component(dfm_abs ${dfm} ABSOLUTE)
  set(bin ${CMAKE_CURRENT_BINARY_DIR}/${cls}.tpf0)
  add_custom_command(OUTPUT ${bin}
    COMMAND dfmconv to-binary ${dfm_abs} ${bin}
    DEPENDS dfmconv ${dfm_abs}
    COMMENT "Converting ${cls}.dfm to TPF0" VERBATIM)
  add_embedded_resources(${target} RCDATA ${res} ${bin})
endfunction()
