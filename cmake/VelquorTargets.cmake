# One static library per source folder: every .cpp below src/<folder>.
function(velquor_library name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test executable per folder: every .cpp below tests/<folder>.
# GUI folders pass GUI so that CTest runs them on the offscreen platform.
# OWN_MAIN: the folder brings its own main() (e.g. one that makes a QApplication).
function(velquor_tests folder)
  cmake_parse_arguments(T "GUI;OWN_MAIN" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  string(REPLACE "/" "_" tname "test_${folder}")
  add_executable(${tname} ${srcs})
  target_include_directories(${tname} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_OWN_MAIN)
    target_link_libraries(${tname} PRIVATE ${T_LIBS} GTest::gtest)
  else()
    target_link_libraries(${tname} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  gtest_discover_tests(${tname}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
