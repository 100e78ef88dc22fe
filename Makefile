# Numora and Mezura: the commands a user runs.  CMake does the real work in build/.
BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 20
PACKAGES   := cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
              libbenchmark-dev clang libclang-rt-14-dev clang-format fonts-dejavu-core \
              fonts-liberation2 xvfb xauth xdotool libasound2-dev locales poppler-utils \
              desktop-file-utils appstream lintian groff dpkg-dev fakeroot file \
              libxlsxwriter-dev python3-openpyxl python3-fonttools dbus-daemon at-spi2-core \
              python3-pyatspi gettext lld \
              qt6-translations-l10n
PREFIX     ?= /usr/local

.PHONY: all deps build run test test-sanitize bench fuzz format clean install package

all: build

# Installs the Debian packages that are missing (as root, or through sudo).
deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Starts the calculator; without a display it says so and points to the headless mode.
run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: try the headless mode, e.g. $(BUILD)/shell/numora --keys \"2 ENTER 3 +\""; \
	  exit 1; \
	fi
	$(BUILD)/shell/numora

# Installs the programs and their files under PREFIX (DESTDIR is honoured, as usual).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Builds the Debian package into $(BUILD)/packages.
package: build
	cd $(BUILD) && cpack -G DEB -B packages
	@ls $(BUILD)/packages/*.deb

test: build
	@BUILD=$(BUILD) JOBS=$(JOBS) tools/run-tests

test-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNUMORA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	@BUILD=build-asan JOBS=$(JOBS) tools/run-tests

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DNUMORA_BUILD_BENCH=ON -DNUMORA_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_BUILD_FUZZ=ON \
	  -DNUMORA_BUILD_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-fuzz build-fuzz

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-asan build-bench build-fuzz
