# Thin wrappers around CMake. `make run` and `make test` set up a fresh machine on their own.
BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
HEADLESS = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

.PHONY: all deps configure build run test bench content content-sheet campaign-report screenshots package dist fuzz sanitize clean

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

# Every fuzz target for FUZZ_SECONDS (default 60) each, FUZZ_JOBS (default 4) side by side, in
# build-fuzz/ (clang); seeded from the content of the normal build.
fuzz: build
	BUILD=$(BUILD) JOBS=$(JOBS) scripts/fuzz

# The tests built with ASan and UBSan in build-sanitize/, leak checking on (scripts/lsan.supp
# names the few leaks of other libraries).
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	@[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUINTAVO_SANITIZE=ON
	# The content tool runs during the build; its leaks end with it and are not the game's.
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(HEADLESS) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
