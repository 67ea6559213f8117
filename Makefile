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
# without clang they are skipped.
HAVE_CLANG = $(shell command -v clang++ >/dev/null && echo yes)

fuzz-build: deps
ifeq ($(HAVE_CLANG),yes)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DKAVRO_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
else
	@echo "clang++ not found: the fuzz targets are skipped"
endif

fuzz: fuzz-build
ifeq ($(HAVE_CLANG),yes)
	./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)
endif

# Writes each target's seeds anew into fuzz/seeds/NAME.
fuzz-seeds: fuzz-build
ifeq ($(HAVE_CLANG),yes)
	for t in $(FUZZ_BUILD)/bin/fuzz_*; do KAVRO_FUZZ_SEEDS=fuzz/seeds/$${t##*/fuzz_} $$t || exit 1; done
endif

clean:
	rm -rf build build-asan $(FUZZ_BUILD)
