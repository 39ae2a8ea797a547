# trix_add_test(<name> LABEL <area> SOURCES <files...> LIBS <targets...> [ENV <k=v...>])
# Builds one GoogleTest executable and registers its cases with CTest under the area's label.
find_package(GTest REQUIRED)
include(GoogleTest)

function(trix_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main trix_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set(_props LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${_props})
  if(T_ENV)
    # The discovery step flattens a list value into separate properties, so the environment is
    # set by a script of our own that CTest reads after the discovered tests.
    set(_env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${_env_file}
      "if(DEFINED ${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${T_ENV}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_env_file})
  endif()
endfunction()
