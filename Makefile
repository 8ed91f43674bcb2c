# The single entry point: `make run` opens the window, `make test` runs every suite.
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.DEFAULT_GOAL := run

JOBS ?= $(shell nproc)
OUT ?= out
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
FUZZ_SECONDS ?= 30

# Debian packages for the host, its tests and the front end's browser tests. The desktop tests run
# their own Secret Service (GNOME Keyring on a private D-Bus session bus).
DEBIAN_PACKAGES := build-essential clang libclang-rt-dev clang-format cmake ninja-build pkg-config \
	libwebkit2gtk-4.1-dev webkit2gtk-driver libbrotli-dev libssl-dev nlohmann-json3-dev \
	libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth imagemagick chromium nodejs \
	libsecret-1-dev gnome-keyring libsecret-tools dbus-daemon dbus-bin

CMAKE_CONFIGURE := cmake -S . -B $(OUT) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZAHLENHAIN_FUZZ_SECONDS=$(FUZZ_SECONDS)

.PHONY: deps apt-deps node-deps frontend host run test test-host test-frontend bench format format-check-host

deps: apt-deps node-deps

# apt only runs when a package is missing, so repeated runs stay fast.
apt-deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update; \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi; \
	command -v npm >/dev/null || { $(SUDO) apt-get update; DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y npm; }

# node_modules/.package-lock.json is written by npm on every install: older than the lock file means stale.
node-deps:
	@if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  npm ci; \
	fi

frontend: deps
	npm run build

host: frontend
	$(CMAKE_CONFIGURE)
	cmake --build $(OUT) -j$(JOBS)

run: host
	./$(OUT)/zahlenhain

test: host
	$(MAKE) --no-print-directory -j4 --output-sync=target test-host test-frontend

test-host: format-check-host
	ctest --test-dir $(OUT) --output-on-failure -j$(JOBS)

test-frontend:
	npm run check
	npm test
	npm run test:database
	npm run test:browser

bench: host
	./$(OUT)/bench_serving
	./$(OUT)/bench_file_commands
	node benchmarks/bridge-round-trip.mjs $(OUT)/zahlenhain-automation
	node benchmarks/first-paint.mjs $(OUT)/zahlenhain-first-paint $(OUT)/bare-window
	node benchmarks/documents.mjs $(OUT)/zahlenhain-automation
	node benchmarks/online-stores.mjs
	node benchmarks/search.mjs
	node benchmarks/formula.mjs
	node benchmarks/backup.mjs

CXX_SOURCES = $$(git ls-files 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'benchmarks/*.cpp')

format:
	clang-format -i $(CXX_SOURCES)
	npm run format

# The front end's formatting is checked by npm run check.
format-check-host:
	clang-format --dry-run --Werror $(CXX_SOURCES)
