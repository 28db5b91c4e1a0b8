#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the core's WebAssembly module as a script, for the page opened from
disk, which can load scripts but fetch no file: the module gzip-compressed,
in base64 (the page inflates it with the browser's DecompressionStream), as
no server compresses it on its way.

Usage: embed_wasm.py MODULE.wasm SCRIPT.js
"""
import base64
import gzip
import pathlib
import sys


def main():
    wasm, script = map(pathlib.Path, sys.argv[1:])
    # No time stamp: the same module gives the same script.
    packed = gzip.compress(wasm.read_bytes(), compresslevel=9, mtime=0)
    data = base64.b64encode(packed).decode("ascii")
    script.write_text("// The core's WebAssembly module, gzip-compressed, for the page opened\n"
                      f"// from disk.\nwindow.zorvexCoreWasm = '{data}';\n")


if __name__ == "__main__":
    main()
