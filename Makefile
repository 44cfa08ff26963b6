# make run: install what is missing, build, start Quillery.  make test: the same, then every test.
# make install PREFIX=DIR: a runnable installation in DIR (default /usr/local).
# make sanitize: every test built with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
# make fuzz: the libFuzzer targets of fuzz/ built the same way, each run FUZZ_SECONDS (FUZZ_JOBS at once).
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Leaks are reported for our code only: the suppressions name system libraries and nothing of ours.
sanitize fuzz: export ASAN_OPTIONS = detect_leaks=1
sanitize fuzz: export LSAN_OPTIONS = suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0
sanitize fuzz: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run test install bench clean sanitizer-deps sanitize fuzz

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install "$(BUILD_DIR)" --prefix "$(PREFIX)"

bench: build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

sanitizer-deps:
	@bash scripts/install-deps.sh --sanitizers

sanitize: sanitizer-deps
	@bash scripts/configure-clang.sh $(SANITIZE_DIR) "$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS)

fuzz: sanitizer-deps
	@bash scripts/configure-clang.sh $(FUZZ_DIR) "$(SANITIZE_FLAGS) -fsanitize=fuzzer-no-link" -DQUILLERY_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@bash fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
