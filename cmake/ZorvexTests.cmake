# SPDX-License-Identifier: MIT
# GoogleTest and the one way to register a test program with ctest.
#
# A native build uses the installed GoogleTest; a cross build compiles it
# from the sources that libgtest-dev ships (/usr/src/googletest) for the
# target, and ctest runs the programs through CMAKE_CROSSCOMPILING_EMULATOR.

include(GoogleTest)

set(ZORVEX_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources, compiled for the target in cross builds")

if(CMAKE_CROSSCOMPILING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(${ZORVEX_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest)  # GoogleTest releases before 1.11 lack the names
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

# zorvex_add_test(<name> SOURCES <file>... [LIBRARIES <target>...] [OWN_MAIN]
#                 [ENVIRONMENT <VAR=value>...])
#
# Builds the test program <name> with the project's warnings and the shared
# test helpers (tests/support), and registers each of its GoogleTest cases
# with ctest, named without the parameter's value (a parameterised case is
# named by its name generator); a cross build registers the program once.
# OWN_MAIN: the sources bring main() (otherwise GoogleTest's is linked).
# ENVIRONMENT holds for every case.
function(zorvex_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "" "SOURCES;LIBRARIES;ENVIRONMENT")
  add_executable(${name} ${arg_SOURCES})
  zorvex_warnings(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  if(arg_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  endif()
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator, which takes most of a second to start a program,
    # the program runs once with all its cases; GoogleTest's output names
    # any that fails.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  else()
    # Discovery runs the program; DISCOVERY_MODE PRE_TEST keeps that out of
    # the build.
    gtest_discover_tests(${name}
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 120
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
