# cmake -DSOURCE=dir -DBINARY=dir -DCXX=compiler -DGENERATOR=name -P configure_without_test_tools.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BINARY})
# CMake's file API lists the configured targets whatever the generator.
file(WRITE ${BINARY}/.cmake/api/v1/query/codemodel-v2 "")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
          -DBUILD_TESTING=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "does not configure without the test tools:\n${out}\n${err}")
endif()

file(GLOB models ${BINARY}/.cmake/api/v1/reply/codemodel-v2-*.json)
list(LENGTH models found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "no code model in ${BINARY}/.cmake/api/v1/reply")
endif()
file(READ ${models} model)
string(JSON targets GET "${model}" configurations 0 targets)
string(JSON count LENGTH "${targets}")
set(names "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${targets}" ${i} name)
  list(APPEND names ${name})
endforeach()

# The package is there, so an empty list cannot pass.
if(NOT "Pkg_Mox04526" IN_LIST names)
  message(FATAL_ERROR "the package is not among the configured targets: ${names}")
endif()
foreach(absent rtl_tests bench_checks fuzz_variant fuzz_targets)
  if(absent IN_LIST names)
    message(FATAL_ERROR "${absent}: test, benchmark or fuzzer targets configured with BUILD_TESTING off")
  endif()
endforeach()
file(REMOVE_RECURSE ${BINARY})
