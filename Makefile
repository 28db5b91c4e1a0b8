# Zorvex Calculator: `make run` and `make test` do all set-up on Debian 12.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

include tools/packages.mk

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps deps-run configure build test run bench fuzz sanitize format format-check tidy clean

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

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	./$(BUILD)/app/ZorvexCalc

bench: build
	./$(BUILD)/bench/zorvex_bench

# The fuzz targets (clang, in build-fuzz), FUZZ_SECONDS each; fails on a finding.
fuzz: deps
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS)

# The whole test suite under the address and undefined-behaviour sanitizers (build-asan).
sanitize: deps
	JOBS=$(JOBS) fuzz/sanitize.sh

# The C++ sources of the project, for the formatting and lint targets.
CXX_SOURCES = $(shell git ls-files '*.cpp' '*.h')

# Formats every C++ file with the repository's .clang-format.
format:
	clang-format -i $(CXX_SOURCES)

# Fails when a C++ file differs from what clang-format makes of it.
format-check:
	clang-format --dry-run -Werror $(CXX_SOURCES)

# The .clang-tidy checks over the window, the command line and the core, with
# the build's compile commands; fails on any finding.
tidy: configure
	run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '$(CURDIR)/(core|cli|ui)/.*\.cpp$$'

clean:
	rm -rf $(BUILD) build-*
