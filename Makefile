# Shortcuts around CMake. Everything is built under build/, and each target first installs the
# Debian packages that it is missing.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 300
# ON makes every warning an error.
STRICT ?= OFF

MAKEFLAGS += --no-print-directory
REQUIRE := sh tools/require_packages.sh
FOLDERS := bench core estimator isotonic jitter platform random tests
SANITIZERS := -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
SANITIZED := -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
SANITIZED_FLAGS := -O1 -D_GLIBCXX_ASSERTIONS $(SANITIZERS)

# $(call build,FOLDER,OPTIONS)
build = cmake -S . -B $(1) --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR=$(STRICT) $(2) && \
  cmake --build $(1) -j $(JOBS)

.PHONY: programs run test sanitize lint bench fuzz clean

programs:
	@$(REQUIRE) g++ cmake
	@$(call build,build,-DBUILD_TESTING=OFF)

run: programs
	@build/bin/quilvern

test:
	@$(REQUIRE) g++ cmake libgtest-dev libgmock-dev
	@$(call build,build,-DBUILD_TESTING=ON)
	@ctest --test-dir build -j $(JOBS) --output-on-failure --no-tests=error

sanitize:
	@$(REQUIRE) g++ cmake libgtest-dev libgmock-dev clang libclang-rt-dev
	@$(call build,build/sanitize,$(SANITIZED) -DCMAKE_CXX_FLAGS='$(SANITIZED_FLAGS)')
	@ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure --no-tests=error

lint:
	@$(REQUIRE) g++ cmake libgtest-dev libgmock-dev libbenchmark-dev clang clang-format clang-tidy
	find $(FOLDERS) -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
	@cmake -S . -B build/lint --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++ \
	  -DBUILD_BENCHMARK=ON -DBUILD_FUZZERS=ON
	find $(FOLDERS) -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/lint --quiet \
	  --extra-arg=-fno-caret-diagnostics

bench:
	@$(REQUIRE) g++ cmake libbenchmark-dev
	@$(call build,build/bench,-DBUILD_TESTING=OFF -DBUILD_BENCHMARK=ON)
	@build/bench/bench/spline_benchmark

fuzz:
	@$(REQUIRE) g++ cmake clang libclang-rt-dev
	@$(call build,build/fuzz,$(SANITIZED) -DBUILD_TESTING=OFF -DBUILD_FUZZERS=ON \
	  -DCMAKE_CXX_FLAGS='$(SANITIZED_FLAGS) -fsanitize=fuzzer-no-link')
	@for program in quilvern ostrane jitterel; do \
	  mkdir -p build/fuzz/corpus/$$program && \
	  build/fuzz/tests/fuzz/fuzz_$$program -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	    -timeout=60 -dict=tests/fuzz/tokens.dict -artifact_prefix=build/fuzz/$$program- \
	    build/fuzz/corpus/$$program tests/fuzz/seeds/$$program || exit 1; \
	done

clean:
	rm -rf build
