# Quick start: `make play` starts the game, `make test` runs every test.
# `make install PREFIX=...` installs it, `make package` makes the Debian package here.
PRESET ?= release
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
BUILD_DIR := build/$(PRESET)

.PHONY: deps configure build play test test-asan bench install package clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$SDL_VIDEODRIVER" ]; then \
	  echo "No display found: starting headless (--headless)"; \
	  $(BUILD_DIR)/button-rush --headless $(ARGS); \
	else \
	  $(BUILD_DIR)/button-rush $(ARGS); \
	fi

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

install: build
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	@cpack --config $(BUILD_DIR)/CPackConfig.cmake -G DEB -B $(BUILD_DIR)/packages > /dev/null
	@cp $(BUILD_DIR)/packages/button-rush_*.deb .
	@ls button-rush_*.deb

clean:
	rm -rf build
