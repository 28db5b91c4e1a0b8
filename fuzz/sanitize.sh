#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole test suite with the address and undefined-behaviour
# sanitizers (clang, every finding fatal; the flags and the sanitizers'
# options are the `asan` preset of CMakePresets.json) in build-asan/ and runs
# it through ctest; exits non-zero on any failure or sanitizer report.
set -euo pipefail

cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

# shellcheck disable=SC2086 # CMAKE_OPTIONS holds separate options
cmake --preset asan ${CMAKE_OPTIONS:-} >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
