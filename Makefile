# Quick start: `make play` starts the game, `make test` runs every test.
# `make install PREFIX=...` installs it, `make package` makes the Debian package here.
PRESET ?= release
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
BUILD_DIR := build/$(PRESET)

SECONDS ?= 60
FRAMES ?= 300000
SEED ?= 1
TIMEOUT ?= 300
GALLERY ?= gallery

.PHONY: deps configure build build-game play test test-asan bench fuzz soak gallery install package clean web web-serve web-test

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Only what the game needs (the CMake target "game": button-rush and button-rush-save);
# `make test` builds the tests.
build-game: configure
	@cmake --build --preset $(PRESET) --target game -j $(JOBS)

play: build-game
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$SDL_VIDEODRIVER" ]; then \
	  echo "No display found: running the game headless (--headless: no window, no sound)."; \
	  echo "It plays from the boot scene on with no one at the controls and prints its log here."; \
	  echo "Press Ctrl+C to stop it, or give it a length: make play ARGS=\"--frames 600\"."; \
	  $(BUILD_DIR)/button-rush --headless $(ARGS); \
	else \
	  $(BUILD_DIR)/button-rush $(ARGS); \
	fi

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TIMEOUT) $(CTEST_ARGS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (leaks checked
# at every test's exit); a sanitized test runs several times slower, so each gets 600 s.
# The levels' fairness checks (label "fairness": each replays a level hundreds of times,
# 8 to 10 minutes a part under the sanitizers) are left out: the play tests run the same
# game code under them.
test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan TIMEOUT=600 CTEST_ARGS="-LE fairness"

# Builds the fuzz targets with clang (preset "fuzz") and runs each for SECONDS (fuzz/README.md).
fuzz: deps
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@fuzz/run $(SECONDS)

# Plays every level with random input for FRAMES frames under ASan + UBSan (docs/soak.md).
soak: deps
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan --target button-rush-soak -j $(JOBS)
	@build/asan/button-rush-soak --frames $(FRAMES) --seed $(SEED) $(ARGS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Renders the picture gallery into GALLERY (default gallery/) with this build; any other
# build folder: tools/gallery/gallery --build DIR --out FOLDER (README.md, "Pictures").
gallery: build
	@tools/gallery/gallery --build $(BUILD_DIR) --out $(GALLERY) $(ARGS)

install: build
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	@cpack --config $(BUILD_DIR)/CPackConfig.cmake -G DEB -B $(BUILD_DIR)/packages > /dev/null
	@cp $(BUILD_DIR)/packages/button-rush_*.deb .
	@ls button-rush_*.deb

# The browser build (docs/web.md): Debian's emscripten, the libraries built for wasm once
# (cached in build/web-deps), then the game into build/web. `make web-serve` serves it.
WEB_PORT ?= 8931
web:
	@scripts/web/build-deps
	@NODE_PATH=/usr/share/nodejs EM_CACHE=$(CURDIR)/build/web-deps/em-cache cmake --preset web > /dev/null
	@NODE_PATH=/usr/share/nodejs EM_CACHE=$(CURDIR)/build/web-deps/em-cache cmake --build --preset web -j $(JOBS)
	@ls -l build/web/button-rush.wasm build/web/button-rush.js build/web/button-rush.data | awk '{print $$5, $$9}'

web-serve:
	@scripts/web/serve.py --port $(WEB_PORT)

# The browser test alone (the native suite runs it too, as web.browser, once build/web exists).
web-test:
	@node tests/web/browser_test.mjs

clean:
	rm -rf build
