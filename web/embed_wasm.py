#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the core's WebAssembly module as a script, in base64, for the page
opened from disk, which can load scripts but fetch no file.

Usage: embed_wasm.py MODULE.wasm SCRIPT.js
"""
import base64
import pathlib
import sys


def main():
    wasm, script = map(pathlib.Path, sys.argv[1:])
    data = base64.b64encode(wasm.read_bytes()).decode("ascii")
    script.write_text("// The core's WebAssembly module, for the page opened from disk.\n"
                      f"window.zorvexCoreWasm = '{data}';\n")


if __name__ == "__main__":
    main()
