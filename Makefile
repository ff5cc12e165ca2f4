JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools bench tests -name '*.cpp' -o -name '*.h')
TEST_SECONDS = 600
CTEST = ctest -j$(JOBS) --timeout $(TEST_SECONDS) --output-on-failure --no-tests=error
# Tests that play for minutes of game time; the sanitizers would make them take hours.
LONG_TESTS = ^Journey\.|Trial|^Long

SEEDS ?= 1 2 3 4
MINUTES ?= 30

FUZZ_SECONDS ?= 600

.PHONY: run server test bench bench-build lint format sanitize soak fuzz packages clean

run: build/release/build.ninja ## Build the game and open it
	cmake --build build/release -j$(JOBS) --target skyrend
	build/release/skyrend

server: build/release/build.ninja ## Build the server and run it here, every role, on SQLite
	cmake --build build/release -j$(JOBS) --target skyrend-server
	build/release/skyrend-server $(SERVER_OPTIONS)

test: build/release/build.ninja ## Run the tests; needs no display and no sound card
	cmake --build build/release -j$(JOBS)
	$(CTEST) --test-dir build/release

bench: build/release/build.ninja ## Print each performance figure beside its budget
	cmake --build build/release -j$(JOBS) --target skyrend-bench
	build/release/skyrend-bench

bench-build: packages ## The same for the times of the build; takes minutes
	@bench/build_times

sanitize: build/sanitize/build.ninja ## Run all but the long tests under ASan and UBSan
	cmake --build build/sanitize -j$(JOBS) --target skyrend-tests skyrend-drive skyrend skyrend-server
	$(CTEST) --test-dir build/sanitize -E '$(LONG_TESTS)'

soak: TEST_SECONDS = 7200
soak: build/sanitize/build.ninja ## Try to break the game under them, for MINUTES on each of SEEDS
	cmake --build build/sanitize -j$(JOBS) --target skyrend-tests skyrend-drive
	for seed in $(SEEDS); do SKYREND_SOAK_SEED=$$seed SKYREND_SOAK_MINUTES=$(MINUTES) \
	  $(CTEST) --test-dir build/sanitize -R '^LongSoak' || exit; done
	cmake --build build/release -j$(JOBS) --target skyrend-server skyrend-room-probe skyrend-tests skyrend-drive
	tests/net/room_faults --players 24 --seconds 600 --build build/release
	SKYREND_SOAK_MINUTES=$(MINUTES) $(CTEST) --test-dir build/release -R 'TeamBattleWornDownByKills'

fuzz: build/fuzz/build.ninja ## Feed the room server random messages for FUZZ_SECONDS
	cmake --build build/fuzz -j$(JOBS) --target skyrend-fuzz-rooms
	fuzz/make_seeds build/fuzz/corpus
	build/fuzz/skyrend-fuzz-rooms -max_total_time=$(FUZZ_SECONDS) -max_len=4096 build/fuzz/corpus

lint: build/lint/build.ninja ## Check layout, includes, messages and a short list of mistakes
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --build build/lint --target precompiled layering
	@tools/lint/check_messages
	@find src tools bench -name '*.cpp' | xargs -P$(JOBS) -n4 clang-tidy-16 -p build/lint --quiet \
	  --extra-arg=-fno-caret-diagnostics

format: ## Lay the sources out
	@clang-format -i $(SOURCES)

packages: ## Install those of packages.txt that are missing
	@tools/install_packages

clean:
	rm -rf build

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
