# trix_add_test(<name> LABEL <areas...> SOURCES <files...> LIBS <targets...> [ENV <k=v...>]
#                [TIMEOUT <s>] [TEST_PREFIX <prefix>])
# TEST_PREFIX keeps the case names apart when two executables share sources.
# Builds one GoogleTest executable and registers its cases with CTest under the area's label.
find_package(GTest REQUIRED)
include(GoogleTest)

function(trix_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT;TEST_PREFIX" "LABEL;SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main trix_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  # The cases of a parameterised suite are named by the suite's own name generator, the same in every
  # build; the printed bytes of a parameter, which differ between builds, are kept out of the names.
  # Typed suites keep the default: their type's name.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    TEST_PREFIX "${T_TEST_PREFIX}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${T_TIMEOUT})
  # The discovery step flattens list values (several labels, several environment entries) into
  # separate properties, so those are set by a script of our own that CTest reads after the
  # discovered tests.
  set(_script "if(DEFINED ${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${T_LABEL}\")\n")
  if(T_ENV)
    string(APPEND _script "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${T_ENV}\")\n")
  endif()
  string(APPEND _script "endif()\n")
  set(_properties_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${_properties_file} "${_script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_properties_file})
endfunction()
