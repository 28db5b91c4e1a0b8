# Compiler warnings, set per target so that other projects' code (GoogleTest
# built from source, generated Qt code in other folders) keeps its own.
# ZORVEX_WERROR turns every warning into an error (CI builds with it on).

option(ZORVEX_WERROR "Treat compiler warnings as errors" OFF)

# zorvex_warnings(<target>...): the project's warning set on each target.
function(zorvex_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                           $<$<BOOL:${ZORVEX_WERROR}>:-Werror>)
  endforeach()
endfunction()
