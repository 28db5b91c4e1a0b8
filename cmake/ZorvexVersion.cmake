# SPDX-License-Identifier: MIT
# The calculator's version, stated once: the top-level project() takes it,
# and so does the core, which the page's own build compiles too.
set(ZORVEX_PROJECT_VERSION 1.0.0)
