// SPDX-License-Identifier: MIT
// The window's description as a script value, with what the page shows
// before its first action: every field's kind and text, the microsteps
// choice's items and the note of a field left from before a faulted run. The
// site's build writes the page's markup from it (render_window.py), so that
// the window shows before its WebAssembly module has loaded.
#pragma once

#include <emscripten/val.h>

namespace zorvex {

emscripten::val WindowValue();

}  // namespace zorvex
