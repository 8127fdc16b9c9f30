# One static library per source folder: every .cpp below src/<folder>.
function(velquor_library name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Every test ends within a time limit, so that a hang fails with its name:
# this default (seconds) for all, longer ones named in tests/slow_tests.cmake.
set(VELQUOR_TEST_TIMEOUT 120)
# What GoogleTest prints of a test that skipped itself (its "[  SKIPPED ]"
# line; a regular expression, without the bracket that would open a set).
set(VELQUOR_TEST_SKIPPED "  SKIPPED ]")

# One test executable per folder: every .cpp below tests/<folder>.
# GUI folders pass GUI so that CTest runs them on the offscreen platform.
# OWN_MAIN: the folder brings its own main() (e.g. one that makes a QApplication);
# the others share tests/support/test_main.cpp. Every main first gives the run
# its own home (tests/support/run_home.h).
# DISCOVERY_TIMEOUT bounds the listing of the tests at build time; the TIMEOUT
# property (VELQUOR_TEST_TIMEOUT) bounds each test's run.
function(velquor_tests folder)
  cmake_parse_arguments(T "GUI;OWN_MAIN" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  string(REPLACE "/" "_" tname "test_${folder}")
  add_executable(${tname} ${srcs})
  target_include_directories(${tname} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_OWN_MAIN)
    target_link_libraries(${tname} PRIVATE ${T_LIBS} GTest::gtest)
  else()
    target_sources(${tname} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
    target_link_libraries(${tname} PRIVATE ${T_LIBS} GTest::gtest)
  endif()
  gtest_discover_tests(${tname} DISCOVERY_TIMEOUT 60 TEST_LIST ${tname}_TESTS)
  # The discovered tests' properties are set where ctest reads the list of
  # them (gtest_discover_tests' PROPERTIES splits a list-valued one such as
  # the environment, and the properties after it are lost). A test that
  # skips itself shows as skipped, its reason in the test command's summary.
  # Each test is labelled with its executable (ctest -L test_io).
  set(props ${CMAKE_CURRENT_BINARY_DIR}/${tname}_properties.cmake)
  file(WRITE ${props} "if(${tname}_TESTS)\n  set_tests_properties(\${${tname}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8\" TIMEOUT ${VELQUOR_TEST_TIMEOUT}\n"
    "    SKIP_REGULAR_EXPRESSION \"${VELQUOR_TEST_SKIPPED}\" LABELS ${tname})\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
endfunction()
