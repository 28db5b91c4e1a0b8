# The header-only libraries from Debian's /usr/include: CLI11, nlohmann-json
# and fast_float. A native build finds them as usual; a cross build (arm64,
# WebAssembly) must not put the host's /usr/include on its search path, so
# it sees each library through a folder of links to that library alone.

set(ZORVEX_HOST_INCLUDE_DIR /usr/include CACHE PATH
    "Where the host's header-only libraries are, for cross builds")

# zorvex_host_headers(<target> <folder>...): an interface target whose include
# path holds only the named folders of the host's include directory.
function(zorvex_host_headers target)
  string(REPLACE "::" "_" name ${target})
  set(links ${CMAKE_BINARY_DIR}/host-headers/${name})
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${ZORVEX_HOST_INCLUDE_DIR}/${folder})
      message(FATAL_ERROR "${ZORVEX_HOST_INCLUDE_DIR}/${folder} is missing (install its -dev package)")
    endif()
    file(MAKE_DIRECTORY ${links})
    file(CREATE_LINK ${ZORVEX_HOST_INCLUDE_DIR}/${folder} ${links}/${folder} SYMBOLIC)
  endforeach()
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${links})
  add_library(${target} ALIAS ${name})
endfunction()

if(CMAKE_CROSSCOMPILING)
  zorvex_host_headers(CLI11::CLI11 CLI)
  zorvex_host_headers(nlohmann_json::nlohmann_json nlohmann)
  zorvex_host_headers(FastFloat::fast_float fast_float)
else()
  find_package(CLI11 CONFIG REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_path(ZORVEX_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)
  add_library(zorvex_fast_float INTERFACE)
  target_include_directories(zorvex_fast_float SYSTEM INTERFACE ${ZORVEX_FAST_FLOAT_INCLUDE_DIR})
  add_library(FastFloat::fast_float ALIAS zorvex_fast_float)
endif()
