# Zorvex Calculator: `make run` and `make test` do all set-up on Debian 12.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

# Every Debian package the build, the tests and the tools need.
PACKAGES = cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
           qt6-base-dev libgl-dev libcli11-dev nlohmann-json3-dev \
           fonts-liberation2 xvfb xauth xdotool imagemagick clang libclang-rt-14-dev locales

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test run bench fuzz sanitize clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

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

clean:
	rm -rf $(BUILD) build-*
