# SPDX-License-Identifier: MIT
# Zorvex Calculator: `make run` and `make test` do all set-up on Debian 12.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# Extra options for every CMake configure (CI adds -DZORVEX_WERROR=ON).
CMAKE_OPTIONS ?=
WEB_BUILD  ?= build-web
# Debian's Python, which has python3-selenium (not one from a user's own setup).
BROWSER_PYTHON ?= /usr/bin/python3

include tools/packages.mk

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Every build goes through the compiler cache (installed with the run
# packages), the presets' and the cross builds' too, as CMake takes the
# launcher from the environment when it first configures a build folder.
# Paths under the clone are hashed relative to it, so that another clone of
# the same sources, such as CI's, finds the objects already compiled.
export CMAKE_CXX_COMPILER_LAUNCHER ?= ccache
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
CONFIGURE = cmake -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_OPTIONS)

.PHONY: deps deps-run deps-web deps-lint configure configure-run configure-web build test run \
        bench fuzz sanitize test-arm64 test-wasm cli-harness package bench-startup screenshot web \
        bench-web web-screenshot audit format format-check eslint shellcheck flake8 lint-fast tidy \
        lint clean

# install-packages LIST: installs those of LIST that are missing.
define install-packages
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call install-packages,$(RUN_PACKAGES))

deps: deps-run
	$(call install-packages,$(TEST_PACKAGES) $(FUZZ_PACKAGES) $(CROSS_PACKAGES) $(WEB_PACKAGES) $(PACKAGE_PACKAGES) $(LINT_PACKAGES))

# The window and the command line only: no GoogleTest, no benchmark library.
configure-run: deps-run
	$(CONFIGURE) -S . -B $(BUILD) -DBUILD_TESTING=OFF -DZORVEX_BUILD_BENCH=OFF

configure: deps
	$(CONFIGURE) -S . -B $(BUILD) -DBUILD_TESTING=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
	  -DZORVEX_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: configure-run
	cmake --build $(BUILD) -j $(JOBS) --target ZorvexCalc
	./$(BUILD)/app/ZorvexCalc

# The core's benchmarks; where long double is the x87 format, the same run on
# the hardware type too, for comparison with the software one.
bench: deps
	$(CONFIGURE) -S . -B $(BUILD) -DZORVEX_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/bench/zorvex_bench
	if [ -x ./$(BUILD)/bench/zorvex_bench_hardware ]; then ./$(BUILD)/bench/zorvex_bench_hardware; fi

# The window's start-up against a bare window, Calculate to the last repaint,
# and long texts fitted and pasted.
bench-startup: bench
	bench/startup/startup_bench.sh $(BUILD)
	./$(BUILD)/bench/startup/zorvex_repaint_bench
	./$(BUILD)/bench/startup/zorvex_long_text_bench
	./$(BUILD)/bench/startup/zorvex_details_bench

# The README's pictures of the window and of the Details window, taken under Xvfb.
screenshot: build
	tools/screenshot.sh $(BUILD)
	DETAILS=1 tools/screenshot.sh $(BUILD) docs/details-screenshot.png

# The Debian package of the window and the command line, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

# The fuzz targets (clang, in build-fuzz), FUZZ_SECONDS each; fails on a finding.
fuzz: deps
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS)

# The whole test suite under the address and undefined-behaviour sanitizers (build-asan).
sanitize: deps
	JOBS=$(JOBS) fuzz/sanitize.sh

# The command line's end-to-end tests as a native program; the cross builds
# run it on their own zorvexcalc-cli (through ZORVEX_CLI).
CLI_HARNESS = $(CURDIR)/$(BUILD)/tests/cli/zorvex_cli_end_to_end_tests
cli-harness: configure
	cmake --build $(BUILD) -j $(JOBS) --target zorvex_cli_end_to_end_tests

# Core, CLI and their tests cross-built for arm64, run under qemu-user.
test-arm64: cli-harness
	$(CONFIGURE) -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake \
	  -DZORVEX_BUILD_UI=OFF -DZORVEX_HOST_CLI_TESTS=$(CLI_HARNESS)
	cmake --build build-arm64 -j $(JOBS)
	cd build-arm64 && ctest --output-on-failure -j $(JOBS)

# Core, CLI and their tests built with Emscripten, run under Node.
test-wasm: cli-harness
	emcmake $(CONFIGURE) -S . -B build-wasm -DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node) \
	  -DZORVEX_BUILD_UI=OFF -DZORVEX_HOST_CLI_TESTS=$(CLI_HARNESS)
	cmake --build build-wasm -j $(JOBS)
	cd build-wasm && ctest --output-on-failure -j $(JOBS)

deps-web:
	$(call install-packages,$(WEB_PACKAGES))

# The browser edition: a static site in $(WEB_BUILD)/site, built with Debian's
# emscripten (whose optimiser needs Debian's acorn module on node's path).
configure-web: deps-run deps-web
	emcmake cmake -S web -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
	  $(CMAKE_OPTIONS)

web: configure-web
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The page's figures: time to ready, site size, Calculate update time.
bench-web: web
	$(BROWSER_PYTHON) web/bench/page_bench.py $(WEB_BUILD)/site

# The page's audits, with the tools at the versions of
# tools/audit/package-lock.json: axe-core in the page, in each state it can
# show, and Lighthouse on the site served from 127.0.0.1.
AUDIT_DIR   = tools/audit
AUDIT_STAMP = $(AUDIT_DIR)/node_modules/.installed

$(AUDIT_STAMP): $(AUDIT_DIR)/package-lock.json | deps-lint
	cd $(AUDIT_DIR) && npm ci --no-audit --no-fund --loglevel=error
	touch $@

audit: web $(AUDIT_STAMP)
	cd tests/web && ZORVEX_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site \
	  ZORVEX_AXE=$(CURDIR)/$(AUDIT_DIR)/node_modules/axe-core/axe.min.js \
	  $(BROWSER_PYTHON) -m unittest audit_test
	cd tests/web && $(BROWSER_PYTHON) lighthouse_audit.py $(CURDIR)/$(WEB_BUILD)/site \
	  $(CURDIR)/$(AUDIT_DIR)/node_modules/.bin/lighthouse

# The README's pictures of the page and its Details section, in headless Chromium.
web-screenshot: web
	$(BROWSER_PYTHON) web/screenshot.py $(WEB_BUILD)/site docs/web-screenshot.png
	$(BROWSER_PYTHON) web/screenshot.py $(WEB_BUILD)/site docs/web-details-screenshot.png details

# The checkers, each at one version: LLVM 14's clang-format and clang-tidy,
# Debian's ShellCheck and flake8, and ESLint from the npm registry at the
# versions of tools/eslint/package-lock.json.
CLANG_FORMAT   = clang-format-14
CLANG_TIDY     = clang-tidy-14
RUN_CLANG_TIDY = run-clang-tidy-14
ESLINT_DIR     = tools/eslint
ESLINT         = $(ESLINT_DIR)/node_modules/.bin/eslint
ESLINT_STAMP   = $(ESLINT_DIR)/node_modules/.installed

# The sources each one checks.
CXX_SOURCES    = $(shell git ls-files '*.cpp' '*.h')
JS_SOURCES     = $(shell git ls-files '*.js')
SHELL_SCRIPTS  = .ci/run $(shell git ls-files '*.sh' '*.bash-completion')
PYTHON_SCRIPTS = $(shell git ls-files '*.py')

# npm only where the installed nodejs lacks it (see tools/packages.mk).
deps-lint:
	$(call install-packages,$(LINT_PACKAGES) $(shell command -v npm >/dev/null || echo $(NPM_PACKAGES)))

# Formats every C++ file with the repository's .clang-format.
format: deps-lint
	$(CLANG_FORMAT) -i $(CXX_SOURCES)

# Fails when a C++ file differs from what clang-format makes of it.
format-check: deps-lint
	@echo "$(CLANG_FORMAT) --dry-run -Werror ($(words $(CXX_SOURCES)) C++ files)"
	@$(CLANG_FORMAT) --dry-run -Werror $(CXX_SOURCES)

$(ESLINT_STAMP): $(ESLINT_DIR)/package-lock.json | deps-lint
	cd $(ESLINT_DIR) && npm ci --no-audit --no-fund --loglevel=error
	touch $@

eslint: $(ESLINT_STAMP)
	$(ESLINT) --config $(ESLINT_DIR)/eslint.config.mjs --max-warnings 0 $(JS_SOURCES)

shellcheck: deps-lint
	shellcheck $(SHELL_SCRIPTS)

flake8: deps-lint
	flake8 $(PYTHON_SCRIPTS)

# The checks that need no build: seconds, so CI runs them first.
lint-fast: format-check eslint shellcheck flake8

# The .clang-tidy checks over the core, the command line, the window, the
# program and the page's C++ side, with the native build's compile commands;
# then the page's binding and the program that prints the window for the
# page's markup, which only emscripten compiles, with the web
# build's commands and emscripten's own target and system headers. There the
# check for statics in headers is off: it runs only where statics are not
# thread-safe, as under emscripten, where it takes Calculator.h's declarations
# of static members (defined in Calculator.cpp) for dynamically initialised
# variables; and the page's module has one thread. Fails on any finding.
tidy: deps-lint configure configure-web
	$(RUN_CLANG_TIDY) -clang-tidy-binary $(CLANG_TIDY) -quiet -p $(BUILD) -j $(JOBS) \
	  '$(CURDIR)/(core|cli|ui|app|web)/.*\.cpp$$'
	$(CLANG_TIDY) --quiet -p $(WEB_BUILD) --checks=-bugprone-dynamic-static-initializers \
	  $$(em++ --cflags | sed 's/[^ ]\{1,\}/--extra-arg-before=&/g') web/Binding.cpp \
	  web/DetailsValues.cpp web/WindowJsonMain.cpp web/WindowJson.cpp

# Every checker: the fast ones, then clang-tidy.
lint: lint-fast tidy

clean:
	rm -rf $(BUILD) build-* $(ESLINT_DIR)/node_modules $(AUDIT_DIR)/node_modules
