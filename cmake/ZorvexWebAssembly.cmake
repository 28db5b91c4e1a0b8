# SPDX-License-Identifier: MIT
# WebAssembly with Emscripten (em++; configure through emcmake). C++
# exceptions are caught (the core reports arithmetic faults by throwing);
# with ZORVEX_WASM_NODE the programs run under Node with the host's files
# and exit status, as a native program would.

option(ZORVEX_WASM_NODE "Link the programs to run under Node (-sNODERAWFS=1)" ON)

add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
if(ZORVEX_WASM_NODE)
  # WASM_ASYNC_COMPILATION=0: the module is read from disk, not fetched
  # (Node 18 and later have fetch(), which cannot load a plain path).
  add_link_options(-sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
                   "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node-environment.js")
endif()
