# Cross build for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu); ctest runs the programs under qemu-user.
#
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ZORVEX_TARGET_TRIPLE aarch64-linux-gnu)
set(ZORVEX_TARGET_ROOT /usr/${ZORVEX_TARGET_TRIPLE})

set(CMAKE_C_COMPILER ${ZORVEX_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZORVEX_TARGET_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH ${ZORVEX_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -L: the target's shared libraries (libstdc++, glibc) live there.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${ZORVEX_TARGET_ROOT})
