# Front door: `make` builds the tools, `make test` runs every test,
# `make demo` builds the example cartridges, `make install PREFIX=...`.
# `make test-sanitize` runs every test with AddressSanitizer and UBSan;
# `make fuzz` runs each libFuzzer target for FUZZ_SECONDS (tests/fuzz/README.md).
# `make windows` cross-builds the programs for 64-bit Windows into
# $(WINBUILD)/bin/; `make test-windows` checks them under wine against the
# Linux build. `make package` makes the Debian package and checks it;
# `make package-windows` makes the Windows zip.
BUILD   ?= build
WINBUILD ?= $(BUILD)-windows
PREFIX  ?= /usr/local
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 600
CMAKE_FLAGS ?=

.PHONY: all tools test demo install clean test-sanitize fuzz bench windows test-windows package package-windows
TOOLCHAIN := $(abspath cmake/mingw-w64-x86_64.cmake)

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

windows:
	@sh scripts/ensure-deps.sh windows
	sh scripts/windows-libs.sh $(WINBUILD)/deps $(TOOLCHAIN) $(JOBS)
	cmake -S . -B $(WINBUILD) -DCMAKE_TOOLCHAIN_FILE=$(TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release \
	  -DBRELVIK_WINDOWS_DEPS=$(abspath $(WINBUILD))/deps/prefix -DBUILD_TESTING=OFF
	cmake --build $(WINBUILD) -j $(JOBS)

package-windows: windows
	cd $(WINBUILD) && cpack -G ZIP

test-windows: package-windows tools
	@sh scripts/ensure-deps.sh test-windows
	python3 tests/windows/compare.py --linux-bin $(BUILD)/bin --windows-bin $(WINBUILD)/bin \
	  --work $(WINBUILD)/compare --zip $(WINBUILD)/brelvik-windows-x86_64.zip

package: tools
	@sh scripts/ensure-deps.sh package
	cd $(BUILD) && cpack -G DEB
	sh tests/package/check_deb.sh $(BUILD)

demo: tools
	$(MAKE) -C examples BIN=$(abspath $(BUILD))/bin OUT=$(abspath $(BUILD))/demo

install: tools
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: tools
	@for b in bench/*/run.sh; do echo "== $$b"; sh "$$b" || exit 1; done

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(WINBUILD)
