# Thin wrappers around CMake. `make run` and `make test` set up a fresh machine on their own.
BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
HEADLESS = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

.PHONY: all deps configure build run test bench content content-sheet campaign-report screenshots package dist clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game and its content only: the tests and benchmarks are built by `make test` and `make bench`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quintavo content
	./$(BUILD)/quintavo

test: build
	cd $(BUILD) && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target quintavo_bench quintavo
	$(HEADLESS) ./$(BUILD)/quintavo_bench

content: configure
	cmake --build $(BUILD) -j $(JOBS) --target content

content-sheet: configure
	cmake --build $(BUILD) -j $(JOBS) --target content-sheet
	@echo "contact sheets in $(BUILD)/sheets/"

# Every campaign level played by the level bot, three seeds per profile: build/campaign/.
campaign-report: configure
	cmake --build $(BUILD) -j $(JOBS) --target levelbot content
	$(HEADLESS) ./$(BUILD)/tools/levelbot --campaign-report $(BUILD)/campaign --jobs $(JOBS)

# The screenshots named in the AppStream metadata, taken by the headless harness.
screenshots: configure
	cmake --build $(BUILD) -j $(JOBS) --target screenshots

# A Debian package of the installed layout (dependencies from the shared libraries it links).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target quintavo content
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/*.deb

# The source tarball: everything a build needs, nothing fetched while building.
dist: configure
	cd $(BUILD) && cpack --config CPackSourceConfig.cmake
	@ls $(BUILD)/quintavo-*.tar.xz

clean:
	rm -rf $(BUILD)
