# cmake -DSOURCE=dir -DBINARY=dir -DCXX=compiler -DGENERATOR=name -P configure_without_test_tools.cmake
file(REMOVE_RECURSE ${BINARY})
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
file(STRINGS ${BINARY}/build.ninja tests REGEX "rtl_tests|bench_checks|fuzz_variant")
if(tests)
  message(FATAL_ERROR "test, benchmark or fuzzer targets configured with BUILD_TESTING off")
endif()
file(REMOVE_RECURSE ${BINARY})
