# SPDX-License-Identifier: MIT
# The Debian packages each make target needs, in one place. `make run` installs
# only what building and running the window needs; the test lists come on top.

# Building the window, the command line and starting the calculator; ccache
# keeps compiled objects for the next build of the same sources.
RUN_PACKAGES = cmake make ccache g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libcli11-dev \
               nlohmann-json3-dev libfast-float-dev fonts-liberation2

# The test suite, the screenshots and the benchmarks.
TEST_PACKAGES = libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool \
                imagemagick locales hyperfine openbox python3 time

# The sanitizer run and the fuzz targets.
FUZZ_PACKAGES = clang libclang-rt-14-dev

# Cross builds for other machines (arm64 under qemu, WebAssembly under Node).
CROSS_PACKAGES = g++-aarch64-linux-gnu qemu-user-static emscripten nodejs

# The browser edition and its tests in a real browser.
WEB_PACKAGES = emscripten node-acorn terser chromium chromium-driver python3-selenium

# Installing: the .deb package and its checks.
PACKAGE_PACKAGES = help2man desktop-file-utils appstream dpkg-dev file lintian

# The checkers, at the versions the Makefile calls (clang-format-14 ...).
# ESLint comes from the npm registry (tools/eslint), installed with npm.
LINT_PACKAGES = clang-format-14 clang-tidy-14 shellcheck flake8 nodejs
# Debian's nodejs leaves npm to a package of its own; other builds of nodejs
# bring npm along and conflict with that package, so it is installed only
# where the npm command is missing.
NPM_PACKAGES = npm
