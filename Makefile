# The two set-up commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test deps build sanitize fuzz-build fuzz fuzz-seeds clean

run: build
	./$(BUILD)/bin/$(shell cat scripts/main-program)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DKAVRO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)"

# The fuzz targets of fuzz/, built with clang in $(FUZZ_BUILD) and run FUZZ_SECONDS each;
# clang and its fuzzer runtime are installed first when missing.
fuzz-build:
	./scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DKAVRO_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Writes each target's seeds anew into fuzz/seeds/NAME.
fuzz-seeds: fuzz-build
	for t in $(FUZZ_BUILD)/bin/fuzz_*; do KAVRO_FUZZ_SEEDS=fuzz/seeds/$${t##*/fuzz_} $$t || exit 1; done

clean:
	rm -rf build build-asan $(FUZZ_BUILD)
