# The two commands: `make run` (install what is missing, build, run the
# stand-in host) and `make test` (install, build, run every test).
#   make run [TABLE=extended] [YEAR=2000 MONTH=1]   make test
#   make dist [TABLE=extended]   make bench   make tables
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILDS := native sanitize windows windows-extended
WINE := cmake/wine-run.sh
GENERATOR := tools/month-starts

# TABLE=extended: the DLLs of the table of 1900 to 2100, in dist/extended/.
TABLE ?= listing
ifeq ($(TABLE),extended)
  WINDOWS_BUILD := windows-extended
  DIST := dist/extended
else ifeq ($(TABLE),listing)
  WINDOWS_BUILD := windows
  DIST := dist
else
  $(error TABLE is listing or extended, not $(TABLE))
endif

.PHONY: all deps build dist run test bench tables wineprefix clean $(addprefix build-,$(BUILDS))

all: build

# Debian's packages, then the generator's two ephemeris libraries, pinned
# by its lockfile (again only when the lockfile changed).
deps:
	@scripts/install-deps.sh
	@if [[ ! -f $(GENERATOR)/node_modules/.package-lock.json || \
	       $(GENERATOR)/package-lock.json -nt $(GENERATOR)/node_modules/.package-lock.json ]]; then \
	   npm ci --prefix $(GENERATOR) --no-audit --no-fund; fi

$(addprefix build-,$(BUILDS)): build-%: deps
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)

build: $(addprefix build-,$(BUILDS))

# The DLLs (and the stand-in host) into dist/, or dist/extended/.
dist: build-$(WINDOWS_BUILD)
	@mkdir -p $(DIST)
	cp build/$(WINDOWS_BUILD)/bin/Kelmora.dll build/$(WINDOWS_BUILD)/bin/Plosvik.dll \
	   build/$(WINDOWS_BUILD)/bin/standin-host.exe $(DIST)/

wineprefix: deps
	@test -d build/wineprefix || $(WINE) wineboot --init >/dev/null 2>&1

run: build dist wineprefix
	$(WINE) $(DIST)/standin-host.exe $(YEAR) $(MONTH)

# One CTest run over every build, ending with its summary.
test: build wineprefix
	@printf 'subdirs("%s")\n' $(BUILDS) > build/CTestTestfile.cmake
	cd build && ctest --output-on-failure -j $(JOBS)

# Getroku natively, then both DLL variants under Wine, and their sizes.
bench: build-native build-windows build-windows-extended wineprefix
	build/native/rokuyo/bench/getroku_benchmark
	@for variant in windows windows-extended; do \
	   echo "== $$variant"; $(WINE) build/$$variant/bin/plosvik-benchmark.exe; \
	   stat -c '%n: %s bytes' build/$$variant/bin/Kelmora.dll build/$$variant/bin/Plosvik.dll; done

# Regenerates the extended table from the ephemeris (the tests check that
# the committed one is what the generator writes).
tables: deps
	node $(GENERATOR)/generate.js

clean:
	rm -rf build dist
