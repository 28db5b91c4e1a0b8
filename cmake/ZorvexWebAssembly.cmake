# WebAssembly with Emscripten (em++; configure through emcmake). C++
# exceptions are caught (the core reports arithmetic faults by throwing);
# with ZORVEX_WASM_NODE the programs run under Node with the host's files
# and exit status, as a native program would.

option(ZORVEX_WASM_NODE "Link the programs to run under Node (-sNODERAWFS=1)" ON)

add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
if(ZORVEX_WASM_NODE)
  add_link_options(-sNODERAWFS=1 -sEXIT_RUNTIME=1
                   "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node-environment.js")
endif()
