# Front door: `make` builds the tools, `make test` runs every test,
# `make demo` builds the example cartridges, `make install PREFIX=...`.
# `make test-sanitize` runs every test with AddressSanitizer and UBSan;
# `make fuzz` runs each libFuzzer target for FUZZ_SECONDS (tests/fuzz/README.md).
BUILD   ?= build
PREFIX  ?= /usr/local
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 600
CMAKE_FLAGS ?=

.PHONY: all tools test demo install clean test-sanitize fuzz bench

all: tools

$(BUILD)/CMakeCache.txt:
	@sh scripts/ensure-deps.sh build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

tools: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test:
	@sh scripts/ensure-deps.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBRELVIK_REQUIRE_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	@sh scripts/ensure-deps.sh test
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVIK_SANITIZE=ON -DBRELVIK_REQUIRE_TESTS=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)

fuzz:
	@sh scripts/ensure-deps.sh fuzz
	sh tests/fuzz/run.sh $(FUZZ_SECONDS) $(abspath $(BUILD))-fuzz

demo: tools
	$(MAKE) -C examples BIN=$(abspath $(BUILD))/bin OUT=$(abspath $(BUILD))/demo

install: tools
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: tools
	@for b in bench/*/run.sh; do echo "== $$b"; sh "$$b" || exit 1; done

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz
